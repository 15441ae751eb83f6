/*
 * Tests menu_bar, which builds the host::MenuBar from product information. describe flattens a bar
 * into one line per menu heading and per entry, so labels, ids, shortcuts and predefined kinds can
 * be checked against a single expected list. built_bar passes a fixed product record; on a build
 * error it fails the test and returns an empty bar, so later assertions fail instead of crashing.
 * The second test checks what the about entry carries.
 */
#include "menu/menu_bar.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

namespace vqn_app_lib::menu {
namespace {

using Strings = std::vector<std::string>;

std::string keys(const host::Accelerator& accelerator) {
  // Modifiers always appear in the order Ctrl, Shift, Alt, Super, so control plus shift plus O
  // reads "Ctrl+Shift+O".
  return std::string(accelerator.control ? "Ctrl+" : "") + (accelerator.shift ? "Shift+" : "") +
         (accelerator.alt ? "Alt+" : "") + (accelerator.super ? "Super+" : "") + accelerator.key;
}

const char* kind_name(host::PredefinedKind kind) {
  switch (kind) {
    case host::PredefinedKind::close_window: return "close_window";
    case host::PredefinedKind::quit: return "quit";
    case host::PredefinedKind::undo: return "undo";
    case host::PredefinedKind::redo: return "redo";
    case host::PredefinedKind::cut: return "cut";
    case host::PredefinedKind::copy: return "copy";
    case host::PredefinedKind::paste: return "paste";
    case host::PredefinedKind::select_all: return "select_all";
    case host::PredefinedKind::about: return "about";
  }
  // Covers values outside the listed enumerators.
  return "?";
}

// A custom item reads "id | label", with " | keys" and " | disabled" added when they apply. A
// predefined item shows its kind in parentheses. Any other alternative prints as "---", which the
// expected list uses for separators.
std::string describe(const host::MenuEntry& entry) {
  if (const auto* item = std::get_if<host::MenuItem>(&entry)) {
    std::string text = item->id + " | " + item->label;
    if (item->accelerator) text += " | " + keys(*item->accelerator);
    if (!item->enabled) text += " | disabled";
    return text;
  }
  if (const auto* item = std::get_if<host::PredefinedMenuItem>(&entry)) {
    return std::string("(") + kind_name(item->kind) + ") | " + item->label;
  }
  return "---";
}

Strings describe(const host::MenuBar& bar) {
  Strings lines;
  for (const auto& menu : bar.menus) {
    lines.push_back("# " + menu.label);
    for (const auto& entry : menu.entries) lines.push_back(describe(entry));
  }
  return lines;
}

host::MenuBar built_bar() {
  host::ProductInfo product;
  product.name = "vQN";
  product.version = *host::SemVer::parse("0.1.0");
  product.copyright = "© 2026 morvanti GmbH";
  product.homepage = "https://morvanti.de";
  auto bar = menu_bar(product);
  if (!bar) ADD_FAILURE() << bar.error().message;
  // Moves the bar out of the result instead of copying it.
  return bar ? std::move(bar).value() : host::MenuBar{};
}

TEST(MenuBar, HasFourGermanMenusWithTheirItemsInOrder) {
  EXPECT_EQ(describe(built_bar()), (Strings{
                                       "# Installation",
                                       "switch | Installation wechseln \u2026 | Ctrl+Shift+O",
                                       "---",
                                       "(close_window) | Fenster schließen",
                                       "---",
                                       "(quit) | Beenden",
                                       "# Bearbeiten",
                                       "(undo) | Rückgängig",
                                       "(redo) | Wiederholen",
                                       "---",
                                       "(cut) | Ausschneiden",
                                       "(copy) | Kopieren",
                                       "(paste) | Einfügen",
                                       "(select_all) | Alles auswählen",
                                       "# Ansicht",
                                       "reload | Neu laden | F5",
                                       "back | Zurück | Alt+Left",
                                       "forward | Vorwärts | Alt+Right",
                                       "---",
                                       "zoom-in | Vergrößern | Ctrl+=",
                                       "zoom-out | Verkleinern | Ctrl+-",
                                       "zoom-reset | Originalgröße | Ctrl+0",
                                       "---",
                                       "fullscreen | Vollbild | F11",
                                       "# Hilfe",
                                       "update | Nach Updates suchen \u2026",
                                       "---",
                                       "(about) | Über vQN",
                                   }));
}

TEST(MenuBar, AboutItemCarriesTheProductRecordAndNothingElse) {
  const host::MenuBar bar = built_bar();
  ASSERT_EQ(bar.menus.size(), 4U);
  // The about item is expected as the last entry of the fourth menu, Hilfe. website_label is the
  // homepage without its scheme, and the fields the product record does not fill stay empty.
  const auto* item = std::get_if<host::PredefinedMenuItem>(&bar.menus[3].entries.back());
  ASSERT_NE(item, nullptr);
  ASSERT_TRUE(item->about.has_value());
  const host::AboutMetadata& about = *item->about;
  EXPECT_EQ(about.name, "vQN");
  EXPECT_EQ(about.version, "0.1.0");
  EXPECT_EQ(about.comments, "Die App für deine vQN-Installationen.");
  EXPECT_EQ(about.copyright, "© 2026 morvanti GmbH");
  EXPECT_EQ(about.website, "https://morvanti.de");
  EXPECT_EQ(about.website_label, "morvanti.de");
  EXPECT_EQ(about.short_version, std::nullopt);
  EXPECT_TRUE(about.authors.empty());
  EXPECT_EQ(about.license, std::nullopt);
}

}  // namespace
}  // namespace vqn_app_lib::menu
