/*
 * Tests to_valid_utf8, which keeps well-formed UTF-8 and turns each maximal ill-formed subpart
 * into U+FFFD. Also tests utf8_prefix, which never splits a character.
 */
#include "lib/utf8_text.h"

#include <gtest/gtest.h>

namespace vqn_app_lib {
namespace {

constexpr std::string_view kReplacement = "\uFFFD";

TEST(ToValidUtf8, ReplacesEachMaximalIllFormedSubpart) {
  const std::string r(kReplacement);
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
  // A lead byte with one fitting continuation and then the end of input forms a single subpart,
  // giving one replacement. Overlong forms, surrogates and values above U+10FFFF fail at the first
  // byte or the one after it, so every byte is replaced on its own.
  for (const auto& c : cases) EXPECT_EQ(to_valid_utf8(c.bytes), c.text) << c.bytes;
}

TEST(Utf8Prefix, NeverSplitsACharacter) {
  EXPECT_EQ(utf8_prefix("aüz", 4), "aüz");
  EXPECT_EQ(utf8_prefix("aüz", 3), "aü");
  EXPECT_EQ(utf8_prefix("aüz", 2), "a");
  EXPECT_EQ(utf8_prefix("📄", 3), "");
}

}  // namespace
}  // namespace vqn_app_lib
