// The application's menu bar: submenus of own items, which report their id
// to the menu-event listener, and predefined items, which do their work
// themselves and report nothing.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "host/result.h"

namespace host {

class AppHandle;

// A key combination in the accelerator syntax "CmdOrCtrl+Shift+O", "F5",
// "Alt+Left", "CmdOrCtrl+=": modifiers and one key, joined by "+".
struct Accelerator {
  bool control = false;
  bool shift = false;
  bool alt = false;
  bool super = false;
  std::string key;  // the key as written: "O", "=", "Left", "F5"

  static Result<Accelerator> parse(std::string_view text);
  bool operator==(const Accelerator&) const = default;
};

struct MenuItem {
  std::string id;
  std::string label;
  bool enabled = true;
  std::optional<Accelerator> accelerator;

  // Fails when the accelerator text cannot be read.
  static Result<MenuItem> create(std::string id, std::string label, bool enabled,
                                 std::optional<std::string_view> accelerator);
};

// What the About box shows; unset fields are left out.
struct AboutMetadata {
  std::optional<std::string> name;
  std::optional<std::string> version;
  std::optional<std::string> short_version;
  std::vector<std::string> authors;
  std::optional<std::string> license;
  std::optional<std::string> website;
  std::optional<std::string> website_label;
  std::optional<std::string> comments;
  std::optional<std::string> copyright;
};

enum class PredefinedKind { close_window, quit, undo, redo, cut, copy, paste, select_all, about };

struct PredefinedMenuItem {
  PredefinedKind kind;
  std::string label;
  std::optional<AboutMetadata> about;  // for the About item
};

struct Separator {};

using MenuEntry = std::variant<MenuItem, PredefinedMenuItem, Separator>;

// A disabled submenu disables all of its items.
struct Submenu {
  std::string label;
  bool enabled = true;
  std::vector<MenuEntry> entries;
};

struct MenuBar {
  std::vector<Submenu> menus;
};

// Called once while the application is built; an error makes the build fail.
using MenuBuilder = std::function<Result<MenuBar>(const AppHandle& app)>;

struct MenuEvent {
  std::string id;
};
// Called on the main thread for every own item the user chooses.
using MenuEventListener = std::function<void(const AppHandle& app, const MenuEvent& event)>;

}  // namespace host
