#include "hand_over_deadline.h"

#include <cstdlib>

namespace host::detail {

HandOverDeadline::HandOverDeadline(std::chrono::milliseconds limit)
    : watchdog_([limit, disarmed = disarmed_.get_future()] {
        // _Exit: the main thread is blocked inside GLib, so nothing may run
        // exit handlers or destructors under its feet.
        if (disarmed.wait_for(limit) == std::future_status::timeout) std::_Exit(0);
      }) {}

HandOverDeadline::~HandOverDeadline() { disarm(); }

void HandOverDeadline::disarm() {
  if (!watchdog_.joinable()) return;
  disarmed_.set_value();
  watchdog_.join();
}

}  // namespace host::detail
