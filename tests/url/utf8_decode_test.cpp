/*
 * Checks that UTF-8 decoding leaves well-formed text unchanged and turns each maximal ill-formed
 * subpart into exactly one U+FFFD.
 */
#include <gtest/gtest.h>

#include <string>

#include "url/url.h"

namespace url {
namespace {

TEST(Utf8DecodeWithoutBom, ReplacesEachMaximalIllFormedSubpart) {
  const std::string r = "\uFFFD";
  const struct {
    std::string bytes;
    std::string text;
  } cases[] = {
      {"Bericht ü€📄.pdf", "Bericht ü€📄.pdf"},
      {"a\xFFz", "a" + r + "z"},
      {"a\x80z", "a" + r + "z"},
      {"a\xE2\x82", "a" + r},               // cut short
      {"\xC0\xAF", r + r},                  // overlong "/"
      {"\xED\xA0\x80", r + r + r},          // surrogate
      {"\xF4\x90\x80\x80", r + r + r + r},  // above U+10FFFF
  };
  // Streaming the raw bytes names the failing case. A sequence cut short counts as one subpart,
  // while bytes that can never continue a valid sequence each get their own replacement.
  for (const auto& c : cases) EXPECT_EQ(utf8_decode_without_bom(c.bytes), c.text) << c.bytes;
}

}  // namespace
}  // namespace url
