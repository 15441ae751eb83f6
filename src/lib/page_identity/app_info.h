// What the start page and the page script learn about the program.
#pragma once

#include <string>

namespace vqn_app_lib {

struct AppInfo {
  // The web application expects "windows" from this shell on every system.
  std::string platform = "windows";
  // The application version in its semantic-version text form.
  std::string version;

  // {"platform":"windows","version":"0.1.0"}: compact, keys in field order.
  std::string to_json() const;

  bool operator==(const AppInfo&) const = default;
};

}  // namespace vqn_app_lib
