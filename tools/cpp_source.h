// Pieces of generated C++ source text.
#pragma once

#include <cstdint>
#include <ostream>
#include <span>
#include <string>
#include <string_view>

namespace tools {

// "constexpr std::array<std::uint8_t, N> name{...};" with the given bytes.
void write_byte_array(std::ostream& out, std::string_view name,
                      std::span<const std::uint8_t> bytes);

// A C++ string literal, quotes included, that spells text.
std::string string_literal(std::string_view text);

}  // namespace tools
