/*
 * Serves the embedded page files. get looks a path up in the asset table and decompresses its
 * Brotli stream on every call, list hands out the stored compressed entries sorted by path, and
 * digests gathers the script hash sources for a page. The provider owns its table and only reads
 * it.
 */
#include <brotli/decode.h>

#include <algorithm>

#include "host/context.h"

namespace host {
namespace {

// The stream must be exactly one complete Brotli stream: a truncated stream
// and bytes after its end both count as broken.
std::optional<std::vector<std::uint8_t>> decompress(std::span<const std::uint8_t> stream) {
  std::unique_ptr<BrotliDecoderState, decltype(&BrotliDecoderDestroyInstance)> decoder(
      BrotliDecoderCreateInstance(nullptr, nullptr, nullptr), BrotliDecoderDestroyInstance);
  if (!decoder) {
    return std::nullopt;
  }

  std::vector<std::uint8_t> plain;
  std::size_t available_in = stream.size();
  const std::uint8_t* next_in = stream.data();
  // No output buffer is passed, so the decoder keeps its output in its own buffer; each pass
  // copies out what was produced and loops while the decoder reports it needs more output.
  for (;;) {
    std::size_t available_out = 0;
    const auto result = BrotliDecoderDecompressStream(decoder.get(), &available_in, &next_in,
                                                      &available_out, nullptr, nullptr);
    std::size_t size = 0;
    const std::uint8_t* chunk = BrotliDecoderTakeOutput(decoder.get(), &size);
    plain.insert(plain.end(), chunk, chunk + size);
    if (result == BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT) {
      continue;
    }
    if (result == BROTLI_DECODER_RESULT_SUCCESS && available_in == 0) {
      return plain;
    }
    // Any other outcome ends the loop with nothing: a decoder error, or input running out before
    // the stream is complete.
    return std::nullopt;
  }
}

}  // namespace

std::optional<std::vector<std::uint8_t>> AssetProvider::get(std::string_view path) const {
  const auto found = table_.files.find(path);
  if (found == table_.files.end()) {
    return std::nullopt;
  }
  return decompress(found->second);
}

std::vector<std::pair<std::string_view, std::span<const std::uint8_t>>> AssetProvider::list()
    const {
  std::vector<std::pair<std::string_view, std::span<const std::uint8_t>>> files(
      table_.files.begin(), table_.files.end());
  // The hash map's iteration order is unspecified, so sorting by path is what gives callers a
  // stable order.
  std::ranges::sort(files, {}, &std::pair<std::string_view, std::span<const std::uint8_t>>::first);
  return files;
}

std::vector<std::string> AssetProvider::digests(std::string_view page_path) const {
  // Starts from a copy of the shared script digests and appends the page's own; a page with no
  // entry gets only the shared ones.
  auto sources = table_.script_digests;
  if (const auto page = table_.page_digests.find(std::string(page_path));
      page != table_.page_digests.end()) {
    sources.insert(sources.end(), page->second.begin(), page->second.end());
  }
  return sources;
}

}  // namespace host
