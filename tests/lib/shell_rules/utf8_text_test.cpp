/*
 * Checks that utf8_prefix cuts at a byte limit but never inside a character. "ü" takes two bytes,
 * so a limit of 2 keeps only "a", and a four-byte emoji under a limit of 3 leaves an empty string.
 */
#include "lib/shell_rules/utf8_text.h"

#include <gtest/gtest.h>

namespace vqn_app_lib::shell_rules {
namespace {

TEST(Utf8Prefix, NeverSplitsACharacter) {
  EXPECT_EQ(utf8_prefix("aüz", 4), "aüz");
  EXPECT_EQ(utf8_prefix("aüz", 3), "aü");
  EXPECT_EQ(utf8_prefix("aüz", 2), "a");
  EXPECT_EQ(utf8_prefix("📄", 3), "");
}

}  // namespace
}  // namespace vqn_app_lib::shell_rules
