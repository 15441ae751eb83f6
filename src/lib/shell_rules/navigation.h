// What the main web view's page may load and open: its own navigations with
// the bookkeeping of installations, its frames, its requests for new windows,
// and what goes to the system's default handler instead.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "host/file_kind.h"
#include "installations/store.h"
#include "url/url.h"

namespace vqn_app_lib::shell_rules {

// The stored entry the page belongs to, in the form the list holds it,
// decided on a copy of the list.
std::optional<std::string> known_installation(installations::Store& store, const url::Url& page);

// The program's own schemes: its embedded pages and its bridge. Their
// addresses mean something only inside the program.
bool is_own_scheme(std::string_view scheme);

struct SystemHandler {
  std::function<void(const url::Url&)> open;
  // For a file: address: what the desktop knows of its local file.
  std::function<std::optional<host::FileKind>(const url::Url&)> file_kind;
};

// Opens the address with the system's default handler, except an address of
// the program's own schemes, and a file: address of anything but a folder or
// a file that is only viewed (the rule for downloads): a page must not start
// programs on the system.
void hand_to_system(const url::Url& target, const SystemHandler& system);

struct NavigationEffects {
  std::function<void(const url::Url&)> handle_app_link;
  // hand_to_system in the program.
  std::function<void(const url::Url&)> open_with_system;
};

// A navigation of the main frame to `target`, from the page `source` (none
// before anything was shown); `user_act`: a user's own act in the page began
// it. True allows the navigation, decided by the target's scheme: http and https
// (with the bookkeeping below), the start page's own scheme, about, blob and
// data are allowed; app links go to the shell, the bridge's scheme to nobody,
// and anything else is denied and goes to the system only when a user's act
// began the navigation: a page's script, a meta refresh or a frame never
// start a program of the system. A target whose path ends in
// "/tenant/handover" teaches a new installation when the page it comes from
// belongs to a stored one; any other http or https target marks its
// installation as last used.
bool decide_navigation(const url::Url& target, const std::optional<url::Url>& source, bool user_act,
                       installations::Store& store, const NavigationEffects& effects);

// A load finished: pages of stored installations get the page script.
bool wants_page_script(installations::Store& store, const url::Url& page);

// What a navigation inside a frame of the main window's page may do. Frames
// never touch the bookkeeping of installations.
// True lets the frame load a web address (http, https, about, blob, data).
// Any other address is not loaded; it goes to the system only when a user's
// click inside the frame began the navigation, and never when it is an app link
// or an address of the program's own schemes.
bool decide_frame_navigation(const url::Url& target, bool clicked,
                             const std::function<void(const url::Url&)>& open_with_system);

// Whether a page's request for a new window stays in the web view.
// True for a page of a stored installation: the web view handles the
// request its own way, whoever asked. An address of the program's own
// schemes is denied and goes nowhere; any other address, app links included,
// is denied, and goes to the system only when a user's gesture began the
// request: a page's script alone never opens a program of the system.
bool decide_new_window(const url::Url& target, bool user_gesture, installations::Store& store,
                       const std::function<void(const url::Url&)>& open_with_system);

}  // namespace vqn_app_lib::shell_rules
