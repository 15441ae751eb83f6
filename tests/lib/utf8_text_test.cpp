#include "lib/utf8_text.h"

#include <gtest/gtest.h>

namespace vqn_app_lib {
namespace {

TEST(ToValidUtf8, ReplacesEachMaximalIllFormedSubpart) {
  const struct {
    std::string_view bytes;
    std::string_view text;
  } cases[] = {
      {"Bericht \xC3\xBC\xE2\x82\xAC\xF0\x9F\x93\x84.pdf", "Bericht \xC3\xBC\xE2\x82\xAC\xF0\x9F\x93\x84.pdf"},
      {"a\xFF" "b", "a\xEF\xBF\xBD" "b"},
      {"a\x80" "b", "a\xEF\xBF\xBD" "b"},
      {"a\xE2\x82", "a\xEF\xBF\xBD"},                                    // cut short
      {"\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},                          // overlong "/"
      {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},          // surrogate
      {"\xF4\x90\x80\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // above U+10FFFF
  };
  for (const auto& c : cases) EXPECT_EQ(to_valid_utf8(c.bytes), c.text);
}

TEST(Utf8Prefix, NeverSplitsACharacter) {
  EXPECT_EQ(utf8_prefix("a\xC3\xBC" "b", 4), "a\xC3\xBC" "b");
  EXPECT_EQ(utf8_prefix("a\xC3\xBC" "b", 3), "a\xC3\xBC");
  EXPECT_EQ(utf8_prefix("a\xC3\xBC" "b", 2), "a");
  EXPECT_EQ(utf8_prefix("\xF0\x9F\x93\x84", 3), "");
}

}  // namespace
}  // namespace vqn_app_lib
