// The URL parser on any bytes, alone and, when the input has a line break,
// against the URL before it as a base: no crash, and every href is ASCII and
// parses again to itself.
#include <url/url.h>

#include <algorithm>
#include <optional>
#include <string>

#include "fuzz_check.h"

namespace {

bool is_ascii(std::string_view text) {
  return std::ranges::all_of(text, [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

void check_stable(const std::optional<url::Url>& parsed) {
  if (!parsed) return;
  const std::string href = parsed->href();
  fuzz::require(is_ascii(href), "href is ASCII");
  const auto reparsed = url::Url::parse(href);
  fuzz::require(reparsed && reparsed->href() == href, "href parses again to itself");
  fuzz::require(reparsed->origin().serialize() == parsed->origin().serialize(),
                "href keeps the origin");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input = fuzz::text_of(data, size);
  check_stable(url::Url::parse(input));
  // The parser drops line breaks, so the split loses nothing the input could say.
  if (const auto line_break = input.find('\n'); line_break != std::string_view::npos) {
    const auto base = url::Url::parse(input.substr(0, line_break));
    if (base) check_stable(url::Url::parse(input.substr(line_break + 1), &*base));
  }
  return 0;
}
