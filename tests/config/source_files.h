// Files of the source tree that the tests compare the program's data with.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace config_tests {

std::filesystem::path source_path(const std::string& relative);
std::vector<std::uint8_t> read_bytes(const std::filesystem::path& file);
std::string read_text(const std::filesystem::path& file);
// The width of a PNG image, from its image header.
std::uint32_t png_width(const std::vector<std::uint8_t>& png);

}  // namespace config_tests
