// Where app links (of the scheme vqn) and second starts reach the shell: each
// brings the main window to the front, and a link opens the start page with
// its link text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/app.h"
#include "host/window.h"
#include "lib/shell_rules/crash_recovery.h"
#include "url/url.h"

namespace vqn_app_lib::shell_handlers {

// A launch link, a link handed over by a second start, or a navigation to an app link.
void handle_app_link(const host::AppHandle& app, const url::Url& link);

// Keeps the link text for the start page, brings the window "main" to the
// front and, on the main loop's next turn, navigates it to the start page
// with the link text as fragment.
void open_start_page(const host::AppHandle& app, std::string_view link_text);

// The page-ended hook of the window "main": shows the start page with the
// list, so that the user can choose again, unless `recovery` holds back.
void handle_page_ended(const host::AppHandle& app, shell_rules::CrashRecovery& recovery,
                       const host::Window& window);

// The listener of "deep-link://new-url".
void handle_deep_link_event(const host::AppHandle& app, const host::Event& event);

// The single-instance callback. The link among the arguments has reached
// handle_deep_link_event already; this only brings the window to the front.
void handle_second_instance(const host::AppHandle& app, const std::vector<std::string>& arguments,
                            const std::string& cwd);

}  // namespace vqn_app_lib::shell_handlers
