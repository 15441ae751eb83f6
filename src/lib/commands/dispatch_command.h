// The command handler of the bridge: the start page's six commands.
#pragma once

#include "host/invoke.h"

namespace vqn_app_lib {

// True for the six names (exact bytes); other calls are left untouched.
bool dispatch_command(host::Invoke& invoke);

}  // namespace vqn_app_lib
