// Code points that may not appear in hosts.
#pragma once

#include <string_view>

namespace url {

bool contains_forbidden_host_code_point(std::string_view input);

// The forbidden host code points, C0 controls, "%" and DEL.
bool contains_forbidden_domain_code_point(std::string_view input);

}  // namespace url
