/*
 * Wires the application up when the host calls the setup hook. It loads the installations store
 * and keeps it written, builds the main window with its navigation, page, download, new-window and
 * crash hooks, registers the link scheme and acts on a link the process started with, then starts
 * the update check. The store is managed first because keep_list_written and the hooks look it up
 * through app.state. A failing step returns its error and ends setup there.
 */
#include "lib/startup/setup_app.h"

#include <memory>

#include "config/main_window.h"
#include "host/deep_link.h"
#include "host/log.h"
#include "host/window.h"
#include "installations/store.h"
#include "lib/page_identity/page_identity.h"
#include "lib/shell_handlers/download_hook.h"
#include "lib/shell_handlers/link_handlers.h"
#include "lib/shell_handlers/window_hooks.h"
#include "lib/shell_rules/app_link.h"
#include "update/check_for_updates.h"

namespace vqn_app_lib::startup {

namespace {

// Quitting waits no longer for another process's lock or a full disk.
constexpr std::chrono::milliseconds last_write_bound{1000};

// Changes the store could not write yet are written by the main loop soon
// after, and tried once more at the end; what is still lost then is said.
void keep_list_written(const host::AppHandle& app) {
  installations::Store& store = *app.state<installations::Store>();
  // Each retry the store asks for becomes a write_pending call on the main loop after the delay
  // the store gives; app is captured by value, so the handle outlives this function.
  store.on_retry([app](std::chrono::milliseconds delay) {
    app.post_to_main_loop_after(delay,
                                [app] { app.state<installations::Store>()->write_pending(); });
  });
  // At exit the store gets at most last_write_bound to write, and each change it returns as
  // unwritten is logged as its own warning.
  app.on_exit([app] {
    installations::Store& store = *app.state<installations::Store>();
    for (const std::string& change : store.write_pending_before_exit(last_write_bound)) {
      host::log_warning("a change of the installations list is lost, it could not be written to " +
                        store.path()->string() + ": " + change);
    }
  });
}

// The web view's size at the start and its least size, in pixels; the menu bar comes on top.
constexpr int start_width = 1280;
constexpr int start_height = 860;
constexpr int least_width = 400;
constexpr int least_height = 600;

// Each hook captures app by value and only forwards to shell_handlers; the window opens at the
// start address under main_window_label.
host::Result<host::Window> build_main_window(const host::AppHandle& app, std::string script) {
  return host::WindowBuilder(app, config::main_window_label, shell_rules::start_address())
      .on_navigation([app](const host::Navigation& navigation) {
        return shell_handlers::handle_navigation(app, navigation);
      })
      .on_frame_navigation([app](const host::FrameNavigation& navigation) {
        return shell_handlers::handle_frame_navigation(app, navigation);
      })
      .on_page_load([app, script = std::move(script)](const host::Window& window,
                                                      const host::PageLoadEvent& event) {
        shell_handlers::handle_page_load(app, script, window, event);
      })
      .title(app.context().product_info.name)
      .inner_size(start_width, start_height)
      .min_inner_size(least_width, least_height)
      .on_download([app](const host::WebView& webview, host::DownloadEvent& event) {
        return shell_handlers::handle_download(app, webview, event);
      })
      .on_new_window([app](const url::Url& target, const host::NewWindowFeatures& features) {
        return shell_handlers::handle_new_window(app, target, features);
      })
      .on_page_ended([app, recovery = std::make_shared<shell_rules::CrashRecovery>()](
                         const host::Window& window) {
        shell_handlers::handle_page_ended(app, *recovery, window);
      })
      .build();
}

}  // namespace

host::Status setup_app(const host::AppHandle& app) {
  // The data directory goes through to_optional, so load receives an empty optional instead of an
  // error.
  app.manage<installations::Store>(
      installations::Store::load(app.path().app_data_dir().to_optional()));
  keep_list_written(app);

  // The script is built once from the app's version.
  std::string script =
      page_identity::page_script(page_identity::AppInfo{.version = app.version().to_string()});

  if (host::Result<host::Window> window = build_main_window(app, std::move(script)); !window) {
    return window.error();
  }

  // Failing to register the scheme fails setup; links that come later arrive through on_open_url,
  // while get_current gives the links present at start, of which only the first is acted on.
  const host::DeepLink& links = *app.state<host::DeepLink>();
  if (host::Status registered = links.register_all(); !registered) return registered;
  links.on_open_url(
      [app](const host::Event& event) { shell_handlers::handle_deep_link_event(app, event); });
  host::Result<std::optional<std::vector<url::Url>>> current = links.get_current();
  if (!current) return current.error();
  // An absent list and an empty one both mean there is no start link.
  if (current.value() && !current.value()->empty()) {
    shell_handlers::handle_app_link(app, current.value()->front());
  }

  // Passed to app.spawn instead of being called inline.
  app.spawn([app] { update::check_for_updates(app, false); });
  return {};
}

}  // namespace vqn_app_lib::startup
