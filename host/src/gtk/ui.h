// The GTK side of a built application.
#pragma once

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app_core.h"
#include "glib_glue.h"
#include "host/application.h"
#include "host/dialog.h"
#include "rendering_mode_gtk.h"

namespace host::detail {

class GtkWindowEngine;

using SecondStartHandler =
    std::function<void(const std::vector<std::string>& arguments, const std::string& cwd)>;

struct Ui {
  GRef<GtkApplication> application;
  GRef<WebKitWebContext> web_context;
  RenderingMode rendering_mode = RenderingMode::compositing;
  GRef<GMenuModel> menu_bar;
  // Windows built by the window builder, by label; main thread only.
  std::map<std::string, std::weak_ptr<GtkWindowEngine>, std::less<>> engines;
  SetupHook setup;
  bool setup_started = false;
  int exit_code = 0;
  // Set by the single-instance service; a second start reaches it.
  SecondStartHandler second_start;
};

inline Ui& ui_of(const AppHandle& app) { return *app.core().ui; }

// Web context of the application: the app scheme, the bridge
// scheme, downloads and, in the automation build, WebDriver sessions.
GRef<WebKitWebContext> create_web_context(const AppHandle& app);
void register_app_scheme(WebKitWebContext* context, const AppHandle& app);
void register_bridge_scheme(WebKitWebContext* context, const AppHandle& app);

// The menu model and its actions on the GTK application; fails on an
// item the menu cannot hold.
Result<GRef<GMenuModel>> install_menu(const AppHandle& app, const MenuBar& menu_bar);

// Lets GTK decode text from the system into valid UTF-8.
std::string valid_utf8(const char* text);

// Shows a message dialog with an OK button, on the main thread; done gets
// true when the user chose OK.
void show_message_dialog(GtkWindow* owner, const std::string& title, const std::string& text,
                         MessageKind kind, std::function<void(bool confirmed)> done);

}  // namespace host::detail
