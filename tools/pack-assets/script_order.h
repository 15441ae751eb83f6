#pragma once

#include <string>
#include <vector>

namespace tools {

// The order of the script digests: the start page's own modules first
// ("/links.js", "/app.js", "/links.test.js", those that exist), then every
// other script by path.
std::vector<std::string> script_order(std::vector<std::string> script_paths);

}  // namespace tools
