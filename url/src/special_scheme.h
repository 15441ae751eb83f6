// The special schemes: ftp, file, http, https, ws and wss.
#pragma once

#include <string_view>

namespace url {

bool is_special_scheme(std::string_view scheme);

}  // namespace url
