// The ids of the shell's own menu items: the menu bar gives them, the menu
// events and the view items act on them.
#pragma once

#include <string_view>

namespace vqn_app_lib::menu::ids {

inline constexpr std::string_view switch_installation = "switch";
inline constexpr std::string_view reload = "reload";
inline constexpr std::string_view back = "back";
inline constexpr std::string_view forward = "forward";
inline constexpr std::string_view zoom_in = "zoom-in";
inline constexpr std::string_view zoom_out = "zoom-out";
inline constexpr std::string_view zoom_reset = "zoom-reset";
inline constexpr std::string_view fullscreen = "fullscreen";
inline constexpr std::string_view check_for_updates = "update";

}  // namespace vqn_app_lib::menu::ids
