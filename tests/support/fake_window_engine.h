// A window engine that records the operations it carries out. Its owner
// thread is chosen by the test; posted work waits until the test runs it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "host/window_engine.h"

namespace host {

class FakeWindowEngine : public WindowEngine {
 public:
  bool on_owner_thread() const override { return owner_thread; }
  void post(std::function<void()> work) override { posted.push_back(std::move(work)); }

  Status navigate(const std::string& href) override { return record("navigate " + href); }
  Status eval(const std::string& script) override { return record("eval " + script); }
  Status reload() override { return record("reload"); }
  // Zoom factors are kept as numbers: their exact values matter.
  Status set_zoom(double factor) override {
    zooms.push_back(factor);
    return outcome();
  }
  Status set_cookie(const Cookie& cookie) override {
    return record("cookie " + cookie.name + "=" + cookie.value + " for " + cookie.domain);
  }
  Result<bool> is_fullscreen() const override {
    if (!fullscreen) return Error{"state unknown"};
    return *fullscreen;
  }
  Status set_fullscreen(bool on) override {
    if (!fail) fullscreen = on;
    return record(on ? "fullscreen on" : "fullscreen off");
  }
  Status unminimize() override { return record("unminimize"); }
  Status set_focus() override { return record("focus"); }

  void run_posted() {
    for (auto& work : std::exchange(posted, {})) work();
  }

  bool owner_thread = true;
  bool fail = false;                       // every operation reports an error
  std::optional<bool> fullscreen = false;  // none: the state cannot be read
  std::vector<std::string> calls;
  std::vector<double> zooms;
  std::vector<std::function<void()>> posted;

 private:
  Status record(std::string call) {
    calls.push_back(std::move(call));
    return outcome();
  }
  Status outcome() const {
    if (fail) return Error{"engine failed"};
    return {};
  }
};

}  // namespace host
