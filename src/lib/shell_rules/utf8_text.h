// Cutting UTF-8 text to a size.
#pragma once

#include <cstddef>
#include <string_view>

namespace vqn_app_lib::shell_rules {

// The longest prefix of valid UTF-8 text that fits in max_bytes without
// splitting a character.
std::string_view utf8_prefix(std::string_view text, std::size_t max_bytes);

}  // namespace vqn_app_lib::shell_rules
