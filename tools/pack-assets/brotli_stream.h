#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace tools {

// One complete Brotli stream of data, at the strongest quality with a
// 22-bit window: packing runs once per build, reading once per request.
std::vector<std::uint8_t> brotli_stream(std::span<const std::uint8_t> data);

}  // namespace tools
