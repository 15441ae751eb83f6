/*
 * Sorts paths by rank, the index in leading or 3 for any other path, with ties broken by path:
 * "/b.js", "/app.js", "/a.js" become "/app.js", "/a.js", "/b.js".
 */
#include "pack-assets/script_order.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace tools {

std::vector<std::string> script_order(std::vector<std::string> script_paths) {
  constexpr std::array<std::string_view, 3> leading{"/links.js", "/app.js", "/links.test.js"};
  const auto rank = [&](const std::string& path) {
    // An absent path makes find return end, so its rank equals leading.size().
    return std::ranges::find(leading, path) - leading.begin();
  };
  std::ranges::sort(script_paths, [&](const std::string& left, const std::string& right) {
    const auto rank_left = rank(left);
    const auto rank_right = rank(right);
    return rank_left != rank_right ? rank_left < rank_right : left < right;
  });
  return script_paths;
}

}  // namespace tools
