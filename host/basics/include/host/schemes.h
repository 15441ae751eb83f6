// The schemes the framework serves itself; their addresses mean something
// only inside the program.
#pragma once

namespace host {

// The app scheme and its origin, under which the embedded files are served.
inline constexpr const char* app_scheme = "app";
inline constexpr const char* app_origin = "app://localhost";
// The scheme of the page-to-native bridge.
inline constexpr const char* bridge_scheme = "ipc";

}  // namespace host
