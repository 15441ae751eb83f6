// A window engine that records what the window was asked to do.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "host/window_engine.h"

// A host::WindowEngine that runs everything on the calling thread and logs each request as text in
// calls, so tests can compare the exact sequence an action produced.
class FakeWindowEngine : public host::WindowEngine {
 public:
  bool on_owner_thread() const override { return true; }
  // Runs posted work at once, so its effects are visible right after the call that posted it.
  void post(std::function<void()> work) override { work(); }

  host::Status navigate(const std::string& href) override { return record("navigate " + href); }
  host::Status eval(const std::string& script) override { return record("eval " + script); }
  host::Status reload() override { return record("reload"); }
  host::Status set_zoom(double factor) override {
    zooms.push_back(factor);
    return outcome();
  }
  host::Status set_cookie(const host::Cookie& cookie) override {
    return record("cookie " + cookie.name);
  }
  host::Result<bool> is_fullscreen() const override {
    // An unset fullscreen stands for a state that cannot be read, and returns an error instead of
    // a value.
    if (!fullscreen) return host::Error{"state unknown"};
    return *fullscreen;
  }
  host::Status set_fullscreen(bool on) override {
    // When failing, the stored state stays as it was, but the call is still logged.
    if (!fail) fullscreen = on;
    return record(on ? "fullscreen on" : "fullscreen off");
  }
  host::Status unminimize() override { return record("unminimize"); }
  host::Status set_focus() override { return record("focus"); }

  std::vector<std::string> calls;
  // Zoom factors are kept as numbers apart from calls, so they can be compared without formatting
  // them as text.
  std::vector<double> zooms;
  std::optional<bool> fullscreen = false;  // none: the state cannot be read
  bool fail = false;                       // every operation reports an error

 private:
  host::Status record(std::string call) {
    calls.push_back(std::move(call));
    return outcome();
  }
  host::Status outcome() const {
    if (fail) return host::Error{"engine failed"};
    return {};
  }
};
