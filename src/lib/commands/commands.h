// The commands of the start page. Each answers or rejects its call;
// an argument it cannot obtain rejects the call before anything runs.
#pragma once

#include "host/invoke.h"

namespace vqn_app_lib::commands {

void app_info(const host::Invoke& invoke);
void installations(const host::Invoke& invoke);
void take_pending_link(const host::Invoke& invoke);
void forget_installation(const host::Invoke& invoke);
void set_standard_installation(const host::Invoke& invoke);
// Runs on a worker: remembers the address, sets its app cookie on the
// calling web view, then answers the normalised address or null.
void remember_installation(const host::Invoke& invoke);

}  // namespace vqn_app_lib::commands
