// The bound on a second start's wait for the running instance. A running
// instance that does not answer (stopped, hung) holds up both the
// registration on the session bus and the hand-over itself, each without a
// limit of its own that is short enough.
#pragma once

#include <chrono>
#include <future>
#include <thread>

namespace host::detail {

// Ends the process with exit code 0, as every second start ends, once the
// limit has passed, unless it is disarmed first. Disarming is idempotent
// and done by the destructor too.
class HandOverDeadline {
 public:
  explicit HandOverDeadline(std::chrono::milliseconds limit);
  ~HandOverDeadline();
  HandOverDeadline(const HandOverDeadline&) = delete;
  HandOverDeadline& operator=(const HandOverDeadline&) = delete;

  void disarm();

 private:
  std::promise<void> disarmed_;
  std::thread watchdog_;
};

}  // namespace host::detail
