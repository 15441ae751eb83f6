// Whether the main window shows the start page again when its page's web
// process has ended by itself. A page that ends again at once after that (a
// start page killed again, a machine out of memory) would be recovered in a
// loop; so one recovery counts for a quiet period, and an end within it leaves
// the window as it is, until the user acts (switch, reload, a link), which
// loads in a fresh process.
#pragma once

#include <chrono>
#include <optional>

namespace vqn_app_lib::shell_rules {

class CrashRecovery {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr std::chrono::seconds quiet_period{10};

  // True when the end at `now` is recovered; that recovery starts a new
  // quiet period.
  bool recover_at(Clock::time_point now);

 private:
  std::optional<Clock::time_point> last_recovery_;
};

}  // namespace vqn_app_lib::shell_rules
