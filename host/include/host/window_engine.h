// The seam between Window/WebView and a toolkit back end. Window and WebView
// own the threading rule; an engine only does the work, always on its owner
// thread. Tests give windows an engine of their own.
#pragma once

#include <functional>
#include <string>

#include "host/cookie.h"
#include "host/result.h"

namespace host {

class WindowEngine {
 public:
  virtual ~WindowEngine() = default;

  // True on the thread that may touch the window (the main loop's thread).
  virtual bool on_owner_thread() const = 0;
  // Runs work on the owner thread later; dropped when the window is gone.
  virtual void post(std::function<void()> work) = 0;

  virtual Status navigate(const std::string& href) = 0;
  virtual Status eval(const std::string& script) = 0;
  virtual Status reload() = 0;
  virtual Status set_zoom(double factor) = 0;
  virtual Status set_cookie(const Cookie& cookie) = 0;
  // Answers on any thread: the engine tracks the state the window manager reports.
  virtual Result<bool> is_fullscreen() const = 0;
  virtual Status set_fullscreen(bool on) = 0;
  virtual Status unminimize() = 0;
  virtual Status set_focus() = 0;
};

}  // namespace host
