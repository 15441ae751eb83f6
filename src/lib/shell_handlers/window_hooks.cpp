/*
 * Adapts the web view's hooks to the decisions in shell_rules, giving them the
 * installations::Store and the Opener from the app state. An answer of true lets the navigation or
 * new window go ahead. open_with_system builds the callback through which shell_rules hands links
 * to the system. handle_page_load runs the page script only in finished pages that belong to a
 * stored installation.
 */
#include "lib/shell_handlers/window_hooks.h"

#include "host/log.h"
#include "host/opener.h"
#include "installations/store.h"
#include "lib/shell_handlers/link_handlers.h"
#include "lib/shell_rules/navigation.h"

namespace vqn_app_lib::shell_handlers {
namespace {

// The returned callable keeps only the Opener pointer. The callbacks passed to hand_to_system
// capture by reference, which holds because they are used only during that call.
auto open_with_system(const host::AppHandle& app) {
  return [opener = app.state<host::Opener>()](const url::Url& address) {
    shell_rules::hand_to_system(
        address,
        {.open =
             [&](const url::Url& link) {
               host::drop_failure(opener->open_url(link.href()),
                                  "a link the system cannot open leaves the page where it is");
             },
         .file_kind = [&](const url::Url& link) { return opener->file_kind_of_url(link.href()); }});
  };
}

}  // namespace

bool handle_navigation(const host::AppHandle& app, const host::Navigation& navigation) {
  const shell_rules::NavigationEffects effects{
      .handle_app_link = [&app](const url::Url& link) { handle_app_link(app, link); },
      .open_with_system = open_with_system(app),
  };
  // http and https targets load and update the store's bookkeeping; app links are handled and
  // denied; foreign schemes are denied and, after a user act, opened by the system.
  return shell_rules::decide_navigation(navigation.target, navigation.source, navigation.user_act,
                                        *app.state<installations::Store>(), effects);
}

bool handle_frame_navigation(const host::AppHandle& app, const host::FrameNavigation& navigation) {
  return shell_rules::decide_frame_navigation(navigation.target, navigation.clicked,
                                              open_with_system(app));
}

host::NewWindowResponse handle_new_window(const host::AppHandle& app, const url::Url& target,
                                          const host::NewWindowFeatures& features) {
  // A page of a stored installation may open a new window; any other target is denied, and with a
  // user gesture it goes to the system.
  const bool allow = shell_rules::decide_new_window(
      target, features.user_gesture, *app.state<installations::Store>(), open_with_system(app));
  return allow ? host::NewWindowResponse::allow : host::NewWindowResponse::deny;
}

void handle_page_load(const host::AppHandle& app, const std::string& page_script,
                      const host::Window& window, const host::PageLoadEvent& event) {
  switch (event.kind) {
    // Where a navigation comes from travels with the navigation itself.
    case host::PageLoadKind::started: return;
    // The check runs against the page's own address once loading has finished, so a redirect is
    // judged by where it ended.
    case host::PageLoadKind::finished:
      if (shell_rules::wants_page_script(*app.state<installations::Store>(), event.url)) {
        // A failed eval is dropped, leaving the page without the script.
        host::drop_failure(window.webview().eval(page_script),
                           "a page that is gone or navigating on needs no script");
      }
      return;
  }
}

}  // namespace vqn_app_lib::shell_handlers
