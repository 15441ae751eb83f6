// Turning arbitrary bytes into valid UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace url {

// UTF-8 decode without BOM, as the Encoding Standard's decoder does it: every
// maximal ill-formed subsequence becomes one U+FFFD. The result is valid
// UTF-8, so later steps may walk it byte by byte.
std::string utf8_decode_without_bom(std::string_view bytes);

}  // namespace url
