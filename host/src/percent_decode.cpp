/*
 * Copies every character other than '%' as it is, '+' included, and turns each %XY into one byte;
 * a '%' without two hex digits after it fails the whole text.
 */
#include "percent_decode.h"

#include <cctype>

namespace host::detail {

std::optional<std::string> percent_decode(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      out += text[i];
      continue;
    }
    if (i + 2 >= text.size() || !std::isxdigit(static_cast<unsigned char>(text[i + 1])) ||
        !std::isxdigit(static_cast<unsigned char>(text[i + 2]))) {
      return std::nullopt;
    }
    // "%2F" adds the byte 0x2F; i then moves past both digits.
    out += static_cast<char>(std::stoi(std::string(text.substr(i + 1, 2)), nullptr, 16));
    i += 2;
  }
  return out;
}

}  // namespace host::detail
