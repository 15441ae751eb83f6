#include "cpp_source.h"

#include <array>
#include <cstdio>

namespace tools {

void write_byte_array(std::ostream& out, std::string_view name,
                      std::span<const std::uint8_t> bytes) {
  constexpr std::size_t per_line = 16;
  out << "constexpr std::array<std::uint8_t, " << bytes.size() << "> " << name << "{";
  std::array<char, 8> hex{};
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    out << (i % per_line == 0 ? "\n    " : " ");
    std::snprintf(hex.data(), hex.size(), "0x%02x,", bytes[i]);
    out << hex.data();
  }
  out << "\n};\n";
}

std::string string_literal(std::string_view text) {
  std::string literal = "\"";
  for (unsigned char c : text) {
    if (c == '"' || c == '\\') {
      literal += '\\';
      literal += static_cast<char>(c);
    } else if (c < 0x20 || c == 0x7f) {
      std::array<char, 8> octal{};
      std::snprintf(octal.data(), octal.size(), "\\%03o", c);
      literal += octal.data();
    } else {
      literal += static_cast<char>(c);
    }
  }
  return literal + '"';
}

}  // namespace tools
