/*
 * Finds files below the source root named by VQN_SOURCE_DIR, reads them whole as bytes or text,
 * and reads a PNG's width without checking its signature.
 */
#include "source_files.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace config_tests {

std::filesystem::path source_path(const std::string& relative) {
  return std::filesystem::path(VQN_SOURCE_DIR) / relative;
}

std::vector<std::uint8_t> read_bytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  // A file that cannot be opened throws, so the test stops with that error and compares against
  // nothing.
  if (!in) {
    throw std::runtime_error("cannot open " + file.string());
  }
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string read_text(const std::filesystem::path& file) {
  const auto bytes = read_bytes(file);
  return {bytes.begin(), bytes.end()};
}

std::uint32_t png_width(const std::vector<std::uint8_t>& png) {
  // Shorter input gives 0 instead of reading past the end; bytes 16 to 19 are read most
  // significant first.
  if (png.size() < 20) return 0;
  return std::uint32_t{png[16]} << 24 | std::uint32_t{png[17]} << 16 | std::uint32_t{png[18]} << 8 |
         png[19];
}

}  // namespace config_tests
