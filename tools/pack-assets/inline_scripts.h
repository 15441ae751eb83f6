#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tools {

// The text of each script element of an HTML page that has no "src"
// attribute, in document order: what a policy digest of the page must cover.
std::vector<std::string> inline_scripts(std::string_view html);

}  // namespace tools
