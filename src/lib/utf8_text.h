// UTF-8 helpers for names that come from outside as bytes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vqn_app_lib {

// The bytes as valid UTF-8: each ill-formed sequence becomes U+FFFD, one per
// maximal subpart, as the Unicode Standard recommends.
std::string to_valid_utf8(std::string_view bytes);

// The longest prefix of valid UTF-8 text that fits in max_bytes without
// splitting a character.
std::string_view utf8_prefix(std::string_view text, std::size_t max_bytes);

}  // namespace vqn_app_lib
