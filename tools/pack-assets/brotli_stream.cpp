/*
 * Compresses data into one Brotli stream: it allocates the encoder's worst-case size, then trims
 * to the length written.
 */
#include "pack-assets/brotli_stream.h"

#include <brotli/encode.h>

#include <stdexcept>

namespace tools {

std::vector<std::uint8_t> brotli_stream(std::span<const std::uint8_t> data) {
  constexpr int quality = 11;
  constexpr int window_bits = 22;
  std::size_t size = BrotliEncoderMaxCompressedSize(data.size());
  std::vector<std::uint8_t> stream(size);
  // A zero bound means the input is too large to bound; either failure throws rather than
  // returning a partial stream.
  if (size == 0 || BrotliEncoderCompress(quality, window_bits, BROTLI_MODE_GENERIC, data.size(),
                                         data.data(), &size, stream.data()) == BROTLI_FALSE) {
    throw std::runtime_error("Brotli compression failed");
  }
  stream.resize(size);
  return stream;
}

}  // namespace tools
