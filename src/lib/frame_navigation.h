// What a navigation inside a frame of the main window's page may do. Frames
// never touch the bookkeeping of installations.
#pragma once

#include <functional>

#include "url/url.h"

namespace vqn_app_lib {

// True lets the frame load a web address (http, https, about, blob, data).
// Any other address is not loaded; it goes to the system only when a user's
// click inside the frame began the navigation, and never when it is a vqn link
// or an address of the program's own schemes.
bool decide_frame_navigation(const url::Url& target, bool clicked,
                             const std::function<void(const url::Url&)>& open_with_system);

}  // namespace vqn_app_lib
