/*
 * Builds the GTK application menu bar from a MenuBar description. Each item becomes a
 * GSimpleAction with a counter-based name, added to the application under the "app." prefix. Own
 * items call the app's menu listener with their id. Predefined items close the active window,
 * quit, show an about box, or send an editing command to the focused web view. Accelerators are
 * set per action. One that GTK cannot parse makes the install return an error, but only after
 * every menu is built.
 */
#include <string>

#include "about_text.h"
#include "gtk_accelerator.h"
#include "ui.h"

namespace host::detail {

namespace {

// GTK reads "_" in menu labels as a mnemonic marker.
std::string menu_label(const std::string& label) {
  std::string escaped;
  for (char c : label) {
    escaped += c;
    // Doubling makes the underscore literal, so "File_Save" becomes "File__Save".
    if (c == '_') escaped += '_';
  }
  return escaped;
}

// The web view that editing items act on: the focused one of the active window.
WebKitWebView* focused_web_view(GtkApplication* application) {
  GtkWindow* window = gtk_application_get_active_window(application);
  if (window == nullptr) return nullptr;
  if (GtkWidget* focus = gtk_window_get_focus(window);
      focus != nullptr && WEBKIT_IS_WEB_VIEW(focus)) {
    return WEBKIT_WEB_VIEW(focus);
  }
  // Without a focused web view, the window's direct child is used, and only when that child is
  // itself a web view.
  GtkWidget* child = gtk_bin_get_child(GTK_BIN(window));
  return child != nullptr && WEBKIT_IS_WEB_VIEW(child) ? WEBKIT_WEB_VIEW(child) : nullptr;
}

const char* editing_command(PredefinedKind kind) {
  switch (kind) {
    case PredefinedKind::undo: return WEBKIT_EDITING_COMMAND_UNDO;
    case PredefinedKind::redo: return WEBKIT_EDITING_COMMAND_REDO;
    case PredefinedKind::cut: return WEBKIT_EDITING_COMMAND_CUT;
    case PredefinedKind::copy: return WEBKIT_EDITING_COMMAND_COPY;
    case PredefinedKind::paste: return WEBKIT_EDITING_COMMAND_PASTE;
    case PredefinedKind::select_all: return WEBKIT_EDITING_COMMAND_SELECT_ALL;
    // Kinds without an editing command map to null.
    default: return nullptr;
  }
}

void run_predefined(const AppHandle& app, const PredefinedMenuItem& item) {
  GtkApplication* application = ui_of(app).application.get();
  switch (item.kind) {
    case PredefinedKind::close_window:
      if (GtkWindow* window = gtk_application_get_active_window(application))
        gtk_window_close(window);
      return;
    case PredefinedKind::quit: app.exit(); return;
    case PredefinedKind::about: {
      // With no about metadata given, the default AboutMetadata is used.
      const AboutText text = about_text(item.about.value_or(AboutMetadata{}));
      show_message_dialog(gtk_application_get_active_window(application), text.title, text.body,
                          MessageKind::info, [](bool) {});
      return;
    }
    default:
      if (WebKitWebView* view = focused_web_view(application)) {
        webkit_web_view_execute_editing_command(view, editing_command(item.kind));
      }
  }
}

class MenuInstaller {
 public:
  explicit MenuInstaller(const AppHandle& app)
      : app_(app), application_(ui_of(app).application.get()) {}

  Result<GRef<GMenuModel>> install(const MenuBar& menu_bar) {
    auto bar = GRef<GMenu>::adopt(g_menu_new());
    for (const Submenu& submenu : menu_bar.menus) {
      auto menu = GRef<GMenu>::adopt(build_submenu(submenu));
      g_menu_append_submenu(bar.get(), menu_label(submenu.label).c_str(), G_MENU_MODEL(menu.get()));
    }
    // The actions were already added to the application and stay there, even though an error is
    // returned.
    if (!unreadable_accelerator_.empty()) {
      return Error{"the accelerator " + unreadable_accelerator_ + " has no key on this system"};
    }
    // share takes a reference of its own; bar's reference is dropped when it goes out of scope.
    return GRef<GMenuModel>::share(G_MENU_MODEL(bar.get()));
  }

 private:
  // Entries between separators form one section, which GTK draws with a line between.
  GMenu* build_submenu(const Submenu& submenu) {
    GMenu* menu = g_menu_new();
    GMenu* section = g_menu_new();
    // Hands the section to the menu and drops the local reference.
    const auto close_section = [&] {
      g_menu_append_section(menu, nullptr, G_MENU_MODEL(section));
      g_object_unref(section);
    };
    for (const MenuEntry& entry : submenu.entries) {
      if (std::holds_alternative<Separator>(entry)) {
        close_section();
        section = g_menu_new();
      } else if (const auto* item = std::get_if<MenuItem>(&entry)) {
        append(section, item->label, own_item_action(*item, submenu.enabled));
      } else {
        const auto& predefined = std::get<PredefinedMenuItem>(entry);
        append(section, predefined.label, predefined_action(predefined, submenu.enabled));
      }
    }
    // The last section is always appended, so a trailing separator leaves an empty section.
    close_section();
    return menu;
  }

  void append(GMenu* section, const std::string& label, const std::string& action) {
    g_menu_append(section, menu_label(label).c_str(), ("app." + action).c_str());
  }

  std::string add_action(std::function<void()> activate, bool enabled) {
    // The counter starts at zero for each installer, so a second install reuses names, and
    // g_action_map_add_action replaces the earlier actions.
    std::string name = "menu-item-" + std::to_string(next_action_++);
    GSimpleAction* action = g_simple_action_new(name.c_str(), nullptr);
    g_simple_action_set_enabled(action, enabled);
    // The connection owns the callable until the action is finalized.
    connect<void(GSimpleAction*, GVariant*)>(
        action, "activate",
        [activate = std::move(activate)](GSimpleAction*, GVariant*) { activate(); });
    g_action_map_add_action(G_ACTION_MAP(application_), G_ACTION(action));
    // The application's action map now holds the action's reference.
    g_object_unref(action);
    return name;
  }

  std::string own_item_action(const MenuItem& item, bool menu_enabled) {
    std::string name = add_action(
        [app = app_, id = item.id] {
          if (const MenuEventListener& listener = app.core().menu_listener)
            listener(app, MenuEvent{id});
        },
        item.enabled && menu_enabled);
    if (item.accelerator) {
      const std::vector<std::string> accelerators = gtk_accelerators(*item.accelerator);
      std::vector<const char*> texts;
      for (const std::string& accelerator : accelerators) {
        guint key = 0;
        gtk_accelerator_parse(accelerator.c_str(), &key, nullptr);
        // When several accelerators cannot be parsed, the last one is the one reported.
        if (key == 0) unreadable_accelerator_ = accelerator;
        // The pointers refer into accelerators, which outlives the call that reads them.
        texts.push_back(accelerator.c_str());
      }
      // GTK expects a null-terminated array.
      texts.push_back(nullptr);
      gtk_application_set_accels_for_action(application_, ("app." + name).c_str(), texts.data());
    }
    return name;
  }

  std::string predefined_action(const PredefinedMenuItem& item, bool menu_enabled) {
    // The predefined item is copied into the closure, so it stays valid after the MenuBar goes
    // away.
    return add_action([app = app_, item] { run_predefined(app, item); }, menu_enabled);
  }

  AppHandle app_;
  GtkApplication* application_;
  int next_action_ = 0;
  std::string unreadable_accelerator_;
};

}  // namespace

Result<GRef<GMenuModel>> install_menu(const AppHandle& app, const MenuBar& menu_bar) {
  return MenuInstaller(app).install(menu_bar);
}

}  // namespace host::detail
