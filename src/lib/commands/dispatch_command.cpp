#include "lib/commands/dispatch_command.h"

#include "lib/commands/commands.h"

namespace vqn_app_lib {

namespace {

bool run(const host::Invoke& invoke, void (*command)(const host::Invoke&)) {
  command(invoke);
  return true;
}

}  // namespace

bool dispatch_command(host::Invoke& invoke) {
  const std::string& name = invoke.command();
  // By length first, then byte for byte.
  switch (name.size()) {
    case 8:
      if (name == "app_info") return run(invoke, commands::app_info);
      break;
    case 13:
      if (name == "installations") return run(invoke, commands::installations);
      break;
    case 17:
      if (name == "take_pending_link") return run(invoke, commands::take_pending_link);
      break;
    case 19:
      if (name == "forget_installation") return run(invoke, commands::forget_installation);
      break;
    case 21:
      if (name == "remember_installation") {
        invoke.app().spawn([call = invoke] { commands::remember_installation(call); });
        return true;
      }
      break;
    case 25:
      if (name == "set_standard_installation")
        return run(invoke, commands::set_standard_installation);
      break;
    default:
      break;
  }
  return false;
}

}  // namespace vqn_app_lib
