/*
 * Turns bytes and text into C++ source fragments. write_byte_array streams a constexpr std::array
 * definition, and string_literal builds a quoted literal with escapes. Both format each byte
 * through a small fixed buffer with snprintf.
 */
#include "cpp_source.h"

#include <array>
#include <cstdio>

namespace tools {

void write_byte_array(std::ostream& out, std::string_view name,
                      std::span<const std::uint8_t> bytes) {
  constexpr std::size_t per_line = 16;
  // "0xff," takes five characters plus the terminator, so eight leaves room.
  constexpr std::size_t byte_text_size = 8;  // "0xff," and the terminating zero
  out << "constexpr std::array<std::uint8_t, " << bytes.size() << "> " << name << "{";
  std::array<char, byte_text_size> hex{};
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    // Every 16th byte starts a new indented line, so 20 bytes give lines of 16 and 4; the comma
    // after the last byte is allowed in a brace initializer.
    out << (i % per_line == 0 ? "\n    " : " ");
    std::snprintf(hex.data(), hex.size(), "0x%02x,", bytes[i]);
    out << hex.data();
  }
  out << "\n};\n";
}

// Control characters (below the first printable one, and DEL) are written as octal escapes.
constexpr unsigned char first_printable = 0x20;
constexpr unsigned char delete_character = 0x7f;
constexpr std::size_t octal_escape_size = 8;  // "\\377" and the terminating zero

std::string string_literal(std::string_view text) {
  std::string literal = "\"";
  for (unsigned char c : text) {
    if (c == '"' || c == '\\') {
      literal += '\\';
      literal += static_cast<char>(c);
    } else if (c < first_printable || c == delete_character) {
      std::array<char, octal_escape_size> octal{};
      std::snprintf(octal.data(), octal.size(), "\\%03o", c);
      literal += octal.data();
    } else {
      literal += static_cast<char>(c);
    }
  }
  return literal + '"';
}

}  // namespace tools
