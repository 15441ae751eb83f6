// The command handler of the bridge: the start page's commands, by name.
#pragma once

#include "host/invoke.h"

namespace vqn_app_lib::commands {

// True for a name in the table of commands (exact bytes); other calls are
// left untouched.
bool dispatch_command(host::Invoke& invoke);

}  // namespace vqn_app_lib::commands
