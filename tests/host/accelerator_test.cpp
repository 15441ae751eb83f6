/*
 * Checks how Accelerator::parse reads menu accelerator text such as "CmdOrCtrl+Shift+O", and how
 * detail::gtk_accelerator and gtk_accelerators turn the result into GTK accelerator strings.
 * CmdOrCtrl and CommandOrControl both become Control, and modifiers in lower case are accepted
 * too. Punctuation keys take their GTK key names. Errors quote the whole text and name the bad
 * part. MenuItem::create passes the parser's error through unchanged.
 */
#include <gtest/gtest.h>

#include "gtk_accelerator.h"
#include "host/menu.h"

namespace host {
namespace {

TEST(Accelerator, ReadsTheMenuSyntaxIntoGtkAccelerators) {
  // A letter key is written in lower case in GTK form ("O" becomes "o"). A trailing "++" reads as
  // the plus key, not as an empty part.
  const std::pair<const char*, const char*> cases[] = {
      {"CmdOrCtrl+Shift+O", "<Control><Shift>o"},
      {"F5", "F5"},
      {"F11", "F11"},
      {"Alt+Left", "<Alt>Left"},
      {"Alt+Right", "<Alt>Right"},
      {"CmdOrCtrl+=", "<Control>equal"},
      {"CmdOrCtrl+-", "<Control>minus"},
      {"CmdOrCtrl+0", "<Control>0"},
      {"CmdOrCtrl++", "<Control>plus"},
      {"ctrl+alt+super+Delete", "<Control><Alt><Super>Delete"},
      {"CommandOrControl+PageUp", "<Control>Page_Up"},
  };
  for (const auto& [text, gtk] : cases) {
    Result<Accelerator> parsed = Accelerator::parse(text);
    ASSERT_TRUE(parsed) << text << ": " << parsed.error().message;
    EXPECT_EQ(detail::gtk_accelerator(parsed.value()), gtk) << text;
  }
}

// The first is the one the menu shows; the others answer on layouts where the
// key sits elsewhere ("+" is no shifted "=" on a German keyboard) and on the keypad.
TEST(Accelerator, AnswersToTheSameKeyOnEveryLayoutAndOnTheKeypad) {
  // Each list starts with the gtk_accelerator form. Digits, plus and minus add their keypad names,
  // and "=" also answers to plus. Keys without a keypad twin give a single entry.
  const std::pair<const char*, std::vector<std::string>> cases[] = {
      {"CmdOrCtrl+=", {"<Control>equal", "<Control>plus", "<Control>KP_Add"}},
      {"CmdOrCtrl++", {"<Control>plus", "<Control>KP_Add"}},
      {"CmdOrCtrl+-", {"<Control>minus", "<Control>KP_Subtract"}},
      {"CmdOrCtrl+0", {"<Control>0", "<Control>KP_0"}},
      {"Alt+7", {"<Alt>7", "<Alt>KP_7"}},
      {"CmdOrCtrl+Shift+O", {"<Control><Shift>o"}},
      {"F5", {"F5"}},
  };
  for (const auto& [text, gtk] : cases) {
    Result<Accelerator> parsed = Accelerator::parse(text);
    ASSERT_TRUE(parsed) << text;
    EXPECT_EQ(detail::gtk_accelerators(parsed.value()), gtk) << text;
  }
}

TEST(Accelerator, RefusesTextsWithoutOneKnownKey) {
  // Each part between "+" must be non-empty. Every part but the last must be a known modifier and
  // the last part a known key. So a modifier in last place, an unknown function number or a
  // non-ASCII letter fails as an unknown key.
  const std::pair<const char*, const char*> cases[] = {
      {"", "invalid accelerator \"\": empty part"},
      {"Ctrl+", "invalid accelerator \"Ctrl+\": empty part"},
      {"Ctrl++Shift", "invalid accelerator \"Ctrl++Shift\": empty part"},
      {"Hyper+O", "invalid accelerator \"Hyper+O\": unknown modifier \"Hyper\""},
      {"O+P", "invalid accelerator \"O+P\": unknown modifier \"O\""},
      {"Ctrl+F25", "invalid accelerator \"Ctrl+F25\": unknown key \"F25\""},
      {"Ctrl+Shift", "invalid accelerator \"Ctrl+Shift\": unknown key \"Shift\""},
      {"Ctrl+ä", "invalid accelerator \"Ctrl+ä\": unknown key \"ä\""},
  };
  for (const auto& [text, error] : cases) {
    Result<Accelerator> parsed = Accelerator::parse(text);
    ASSERT_FALSE(parsed) << text;
    EXPECT_EQ(parsed.error().message, error);
  }
}

TEST(MenuItem, FailsWithTheAcceleratorsError) {
  // A trailing "+" leaves an empty last part, so creation fails with the parser's message as it
  // stands. std::nullopt means the item has no accelerator, and creation succeeds.
  Result<MenuItem> item = MenuItem::create("zoom-in", "Vergrößern", true, "CmdOrCtrl+Plus+");
  ASSERT_FALSE(item);
  EXPECT_EQ(item.error().message, "invalid accelerator \"CmdOrCtrl+Plus+\": empty part");

  Result<MenuItem> plain = MenuItem::create("update", "Nach Updates suchen …", true, std::nullopt);
  ASSERT_TRUE(plain);
  EXPECT_FALSE(plain.value().accelerator);
}

}  // namespace
}  // namespace host
