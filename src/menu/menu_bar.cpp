/*
 * Builds the German menu bar from the product's info. Each item is made as a Result; submenu
 * gathers a list of them and fails on the first error, and menu_bar does the same over the four
 * submenus, so one item the host refuses fails the whole bar. Own items carry ids from menu_ids,
 * which the menu event and view-item code match, while predefined items are left to the host.
 * build adapts menu_bar to the builder's menu hook by reading the product info from the app's
 * context.
 */
#include "menu/menu_bar.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "menu/menu_ids.h"
#include "url/url.h"

namespace vqn_app_lib::menu {
namespace {

using EntryResult = host::Result<host::MenuEntry>;

// A creation the host refuses becomes this entry's error, which submenu reports.
EntryResult own(std::string_view id, std::string label,
                std::optional<std::string_view> accelerator = std::nullopt) {
  auto item = host::MenuItem::create(std::string(id), std::move(label), true, accelerator);
  if (!item) return item.error();
  return host::MenuEntry(std::move(item).value());
}

// Only describes a host item and so cannot fail; about is filled only for the about entry.
EntryResult predefined(host::PredefinedKind kind, std::string label,
                       std::optional<host::AboutMetadata> about = std::nullopt) {
  return host::MenuEntry(host::PredefinedMenuItem{kind, std::move(label), std::move(about)});
}

EntryResult separator() { return host::MenuEntry(host::Separator{}); }

// All entries are built before this runs; only the first failure in list order is reported, and
// the partly filled menu is dropped.
host::Result<host::Submenu> submenu(std::string label, std::vector<EntryResult> entries) {
  host::Submenu menu{.label = std::move(label), .entries = {}};
  for (auto& entry : entries) {
    if (!entry) return entry.error();
    menu.entries.push_back(std::move(entry).value());
  }
  return menu;
}

// Fills the about box from the product info; the comment line puts the product's name into German
// text.
host::AboutMetadata about(const host::ProductInfo& product) {
  host::AboutMetadata about;
  about.name = product.name;
  about.version = product.version.to_string();
  about.comments = "Die App für deine " + product.name + "-Installationen.";
  about.copyright = product.copyright;
  about.website = product.homepage;
  // The site shown by its host name alone.
  if (const auto homepage = url::Url::parse(product.homepage)) {
    about.website_label = homepage->hostname();
  }
  return about;
}

}  // namespace

host::Result<host::MenuBar> menu_bar(const host::ProductInfo& product) {
  using Kind = host::PredefinedKind;
  // Errors of the submenus are checked only after all four are built, in their order in the bar.
  std::vector<host::Result<host::Submenu>> menus;
  menus.push_back(submenu("Installation", {
                                              own(ids::switch_installation,
                                                  "Installation wechseln …", "CmdOrCtrl+Shift+O"),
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
  // Each own item here has an id that view_item maps to a ViewItem, so these clicks act on the
  // main window's web view or window.
  menus.push_back(submenu("Ansicht", {
                                         own(ids::reload, "Neu laden", "F5"),
                                         own(ids::back, "Zurück", "Alt+Left"),
                                         own(ids::forward, "Vorwärts", "Alt+Right"),
                                         separator(),
                                         own(ids::zoom_in, "Vergrößern", "CmdOrCtrl+="),
                                         own(ids::zoom_out, "Verkleinern", "CmdOrCtrl+-"),
                                         own(ids::zoom_reset, "Originalgröße", "CmdOrCtrl+0"),
                                         separator(),
                                         own(ids::fullscreen, "Vollbild", "F11"),
                                     }));
  // The about entry takes its title and its metadata from the same product info.
  menus.push_back(
      submenu("Hilfe", {
                           own(ids::check_for_updates, "Nach Updates suchen …"),
                           separator(),
                           predefined(Kind::about, "Über " + product.name, about(product)),
                       }));
  host::MenuBar bar;
  for (auto& menu : menus) {
    if (!menu) return menu.error();
    bar.menus.push_back(std::move(menu).value());
  }
  return bar;
}

// Of the app handle only the product info in its context is used.
host::Result<host::MenuBar> build(const host::AppHandle& app) {
  return menu_bar(app.context().product_info);
}

}  // namespace vqn_app_lib::menu
