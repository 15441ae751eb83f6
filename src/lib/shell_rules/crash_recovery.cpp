/*
 * The first end is always recovered; after that, an end is refused while less than quiet_period
 * has passed since the last recovery.
 */
#include "lib/shell_rules/crash_recovery.h"

namespace vqn_app_lib::shell_rules {

bool CrashRecovery::recover_at(Clock::time_point now) {
  if (last_recovery_ && now - *last_recovery_ < quiet_period) return false;
  last_recovery_ = now;
  return true;
}

}  // namespace vqn_app_lib::shell_rules
