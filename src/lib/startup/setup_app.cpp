#include "lib/startup/setup_app.h"

#include "config/main_window.h"
#include "host/deep_link.h"
#include "host/window.h"
#include "installations/store.h"
#include "lib/page_identity/page_identity.h"
#include "lib/shell_handlers/download_hook.h"
#include "lib/shell_handlers/link_handlers.h"
#include "lib/shell_handlers/window_hooks.h"
#include "lib/shell_rules/app_link.h"
#include "update/check_for_updates.h"

namespace vqn_app_lib {

namespace {

host::Result<host::Window> build_main_window(const host::AppHandle& app, std::string script) {
  return host::WindowBuilder(app, config::main_window_label, start_address())
      .on_navigation(
          [app](const host::Navigation& navigation) { return handle_navigation(app, navigation); })
      .on_frame_navigation([app](const host::FrameNavigation& navigation) {
        return handle_frame_navigation(app, navigation);
      })
      .on_page_load([app, script = std::move(script)](const host::Window& window,
                                                      const host::PageLoadEvent& event) {
        handle_page_load(app, script, window, event);
      })
      .title(app.context().product_info.name)
      .inner_size(1280, 860)
      .min_inner_size(400, 600)
      .on_download([app](const host::WebView& webview, host::DownloadEvent& event) {
        return handle_download(app, webview, event);
      })
      .on_new_window([app](const url::Url& target, const host::NewWindowFeatures& features) {
        return handle_new_window(app, target, features);
      })
      .build();
}

}  // namespace

host::Status setup_app(const host::AppHandle& app) {
  app.manage<installations::Store>(
      installations::Store::load(app.path().app_data_dir().to_optional()));

  std::string script = page_script(AppInfo{.version = app.version().to_string()});

  if (host::Result<host::Window> window = build_main_window(app, std::move(script)); !window) {
    return window.error();
  }

  const host::DeepLink& links = *app.state<host::DeepLink>();
  if (host::Status registered = links.register_all(); !registered) return registered;
  links.on_open_url([app](const host::Event& event) { handle_deep_link_event(app, event); });
  host::Result<std::optional<std::vector<url::Url>>> current = links.get_current();
  if (!current) return current.error();
  if (current.value() && !current.value()->empty()) handle_app_link(app, current.value()->front());

  app.spawn([app] { update::check_for_updates(app, false); });
  return {};
}

}  // namespace vqn_app_lib
