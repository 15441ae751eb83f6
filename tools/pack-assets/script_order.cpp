#include "pack-assets/script_order.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace tools {

std::vector<std::string> script_order(std::vector<std::string> script_paths) {
  constexpr std::array<std::string_view, 3> leading{"/links.js", "/app.js", "/links.test.js"};
  const auto rank = [&](const std::string& path) {
    return std::ranges::find(leading, path) - leading.begin();
  };
  std::ranges::sort(script_paths, [&](const std::string& a, const std::string& b) {
    const auto rank_a = rank(a);
    const auto rank_b = rank(b);
    return rank_a != rank_b ? rank_a < rank_b : a < b;
  });
  return script_paths;
}

}  // namespace tools
