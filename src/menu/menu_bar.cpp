#include "menu/menu_bar.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vqn_app_lib::menu {
namespace {

using EntryResult = host::Result<host::MenuEntry>;

EntryResult own(std::string id, std::string label,
                std::optional<std::string_view> accelerator = std::nullopt) {
  auto item = host::MenuItem::create(std::move(id), std::move(label), true, accelerator);
  if (!item) return item.error();
  return host::MenuEntry(std::move(item).value());
}

EntryResult predefined(host::PredefinedKind kind, std::string label,
                       std::optional<host::AboutMetadata> about = std::nullopt) {
  return host::MenuEntry(host::PredefinedMenuItem{kind, std::move(label), std::move(about)});
}

EntryResult separator() { return host::MenuEntry(host::Separator{}); }

host::Result<host::Submenu> submenu(std::string label, std::vector<EntryResult> entries) {
  host::Submenu menu{.label = std::move(label), .entries = {}};
  for (auto& entry : entries) {
    if (!entry) return entry.error();
    menu.entries.push_back(std::move(entry).value());
  }
  return menu;
}

host::AboutMetadata about(std::string_view version) {
  host::AboutMetadata about;
  about.name = "vQN";
  about.version = std::string(version);
  about.comments = "Die App für deine vQN-Installationen.";
  about.copyright = "© 2026 morvanti GmbH";
  about.website = "https://morvanti.de";
  about.website_label = "morvanti.de";
  return about;
}

}  // namespace

host::Result<host::MenuBar> menu_bar(std::string_view version) {
  using Kind = host::PredefinedKind;
  std::vector<host::Result<host::Submenu>> menus;
  menus.push_back(
      submenu("Installation", {
                                  own("switch", "Installation wechseln …", "CmdOrCtrl+Shift+O"),
                                  separator(),
                                  predefined(Kind::close_window, "Fenster schließen"),
                                  separator(),
                                  predefined(Kind::quit, "Beenden"),
                              }));
  menus.push_back(submenu("Bearbeiten", {
                                            predefined(Kind::undo, "Rückgängig"),
                                            predefined(Kind::redo, "Wiederholen"),
                                            separator(),
                                            predefined(Kind::cut, "Ausschneiden"),
                                            predefined(Kind::copy, "Kopieren"),
                                            predefined(Kind::paste, "Einfügen"),
                                            predefined(Kind::select_all, "Alles auswählen"),
                                        }));
  menus.push_back(submenu("Ansicht", {
                                         own("reload", "Neu laden", "F5"),
                                         own("back", "Zurück", "Alt+Left"),
                                         own("forward", "Vorwärts", "Alt+Right"),
                                         separator(),
                                         own("zoom-in", "Vergrößern", "CmdOrCtrl+="),
                                         own("zoom-out", "Verkleinern", "CmdOrCtrl+-"),
                                         own("zoom-reset", "Originalgröße", "CmdOrCtrl+0"),
                                         separator(),
                                         own("fullscreen", "Vollbild", "F11"),
                                     }));
  menus.push_back(submenu("Hilfe", {
                                       own("update", "Nach Updates suchen …"),
                                       separator(),
                                       predefined(Kind::about, "Über vQN", about(version)),
                                   }));
  host::MenuBar bar;
  for (auto& menu : menus) {
    if (!menu) return menu.error();
    bar.menus.push_back(std::move(menu).value());
  }
  return bar;
}

host::Result<host::MenuBar> build(const host::AppHandle& app) {
  return menu_bar(app.version().to_string());
}

}  // namespace vqn_app_lib::menu
