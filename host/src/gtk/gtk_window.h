// A GTK window holding one WebKit web view, with the hooks of its builder.
#pragma once

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>

#include "host/app.h"
#include "host/window.h"
#include "host/window_engine.h"

namespace host::detail {

struct WindowHooks {
  NavigationHook navigation;
  FrameNavigationHook frame_navigation;
  PageLoadHook page_load;
  DownloadHook download;
  NewWindowHook new_window;
  PageEndedHook page_ended;
};

class GtkWindowEngine : public WindowEngine, public std::enable_shared_from_this<GtkWindowEngine> {
 public:
  GtkWindowEngine(std::string label, std::thread::id owner, GtkWindow* window, WebKitWebView* view,
                  WindowHooks hooks);

  // The engine of a window built here, by label or by its web view; none
  // once the window is gone.
  static std::shared_ptr<GtkWindowEngine> find(const AppHandle& app, std::string_view label);
  static std::shared_ptr<GtkWindowEngine> of_view(WebKitWebView* view);
  // Lets the web view own the engine, so that of_view finds it.
  static void attach(const std::shared_ptr<GtkWindowEngine>& engine);

  const std::string& label() const { return label_; }
  WebKitWebView* view() const { return view_; }
  GtkWindow* window() const { return window_; }
  const WindowHooks& hooks() const { return hooks_; }
  Window handle() { return {label_, shared_from_this()}; }
  // The window is being destroyed: later operations fail.
  void forget_widgets();
  void track_fullscreen(bool on) { fullscreen_ = on; }

  bool on_owner_thread() const override;
  void post(std::function<void()> work) override;
  Status navigate(const std::string& href) override;
  Status eval(const std::string& script) override;
  Status reload() override;
  Status set_zoom(double factor) override;
  Status set_cookie(const Cookie& cookie) override;
  Result<bool> is_fullscreen() const override;
  Status set_fullscreen(bool on) override;
  Status unminimize() override;
  Status set_focus() override;

 private:
  Status closed() const;

  std::string label_;
  std::thread::id owner_;
  GtkWindow* window_;
  WebKitWebView* view_;
  WindowHooks hooks_;
  std::atomic<bool> fullscreen_{false};
};

}  // namespace host::detail
