/*
 * Gathers the shell's entry points for app links, page ends and second starts. open_start_page
 * stores the link text in the PendingLink state before it looks for the window, so the text is
 * kept even when no window "main" exists. It then raises the window and posts the navigation to
 * the main loop. handle_page_ended asks CrashRecovery whether to act at all.
 * handle_deep_link_event and handle_app_link reduce a link to its text first.
 */
#include "lib/shell_handlers/link_handlers.h"

#include <string>

#include "config/main_window.h"
#include "host/log.h"
#include "lib/shell_rules/app_link.h"
#include "lib/shell_rules/pending_link.h"

namespace vqn_app_lib::shell_handlers {
namespace {

// Each failure is dropped on its own, so focusing is still tried when unminimizing fails.
void bring_to_front(const host::Window& window) {
  // The link reaches the start page even in a window that stays behind.
  host::drop_failure(window.unminimize(), "the link is handled in the window as it is");
  host::drop_failure(window.set_focus(), "the link is handled in the window as it is");
}

// Not at once: the hook or handler that asked for it returns first.
void load_start_page(const host::AppHandle& app, const host::Window& window,
                     std::string_view link_text) {
  // The window and the finished address are captured by value, because the task runs after the
  // caller has returned.
  app.post_to_main_loop([main = window, address = shell_rules::start_page_address(link_text)] {
    host::drop_failure(main.webview().navigate(address),
                       "the window stays as it is; a pending link waits for the next start page");
  });
}

}  // namespace

void handle_app_link(const host::AppHandle& app, const url::Url& link) {
  // A link whose host is "pair" becomes "pair?" plus its query; any other link becomes "switch".
  open_start_page(app, shell_rules::link_text(link));
}

void open_start_page(const host::AppHandle& app, std::string_view link_text) {
  // Storing comes first, so that when there is no main window the early return still leaves the
  // link pending.
  shell_rules::store_pending_link(*app.state<shell_rules::PendingLink>(), std::string(link_text));
  const auto window = app.get_window(config::main_window_label);
  if (!window) return;
  bring_to_front(*window);
  load_start_page(app, *window, link_text);
}

void handle_page_ended(const host::AppHandle& app, shell_rules::CrashRecovery& recovery,
                       const host::Window& window) {
  // This is false for a second end less than ten seconds after the last recovery.
  if (!recovery.recover_at(shell_rules::CrashRecovery::Clock::now())) {
    host::log_debug("the page ended again at once: the window stays as it is");
    return;
  }
  host::log_debug("the page ended: the start page shows the list");
  // The list, not the standard installation: that may be the page that ended.
  load_start_page(app, window, "switch");
}

void handle_deep_link_event(const host::AppHandle& app, const host::Event& event) {
  // A payload that is not a JSON list of valid URLs does nothing.
  if (const auto link = shell_rules::first_app_link(event.payload)) handle_app_link(app, *link);
}

void handle_second_instance(const host::AppHandle& app,
                            const std::vector<std::string>& /*arguments*/,
                            const std::string& /*cwd*/) {
  // Without a main window, a second start changes nothing.
  if (const auto window = app.get_window(config::main_window_label)) bring_to_front(*window);
}

}  // namespace vqn_app_lib::shell_handlers
