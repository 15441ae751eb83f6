// The cookie vqn_app that tells an installation's server it is opened by the app.
#pragma once

#include <optional>
#include <string_view>

#include "host/cookie.h"

namespace vqn_app_lib {

// The cookie for the host of the installation address; none when the address
// does not parse or has no host. The value "windows/<version>" keeps its slash.
std::optional<host::Cookie> app_cookie(std::string_view address, std::string_view version);

}  // namespace vqn_app_lib
