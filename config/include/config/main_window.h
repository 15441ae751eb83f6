// The label of the program's one window: the permission table grants the
// start page's commands to it, and the shell finds the window by it.
#pragma once

namespace vqn_app_lib::config {

inline constexpr const char* main_window_label = "main";

}  // namespace vqn_app_lib::config
