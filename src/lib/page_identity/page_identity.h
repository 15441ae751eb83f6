// How a page learns that it runs inside the app: what the start page and the
// page script are told about the program, the cookie vqn_app for the
// installation's server, and the script every finished page of a known
// installation runs.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "host/cookie.h"

namespace vqn_app_lib::page_identity {

struct AppInfo {
  // The web application expects "windows" from this shell on every system.
  std::string platform = "windows";
  // The application version in its semantic-version text form.
  std::string version;

  // {"platform":"windows","version":"0.1.0"}: compact, keys in field order.
  std::string to_json() const;

  bool operator==(const AppInfo&) const = default;
};

// The cookie for the host of the installation address; none when the address
// does not parse or has no host. The value "windows/<version>" keeps its slash.
std::optional<host::Cookie> app_cookie(std::string_view address, std::string_view version);

// "window.__VQN_APP__ = <AppInfo JSON>;\n" followed by page_script.js.
std::string page_script(const AppInfo& info);

}  // namespace vqn_app_lib::page_identity
