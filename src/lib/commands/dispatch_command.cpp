#include "lib/commands/dispatch_command.h"

#include <array>
#include <string_view>

#include "lib/commands/commands.h"

namespace vqn_app_lib::commands {

namespace {

// Where a command runs: on the main thread, or on a task of its own (for one
// that writes the installations file and sets a cookie before it answers).
// A new command is one row.
enum class Thread { main, task };

struct Command {
  std::string_view name;
  void (*handler)(const host::Invoke&);
  Thread thread;
};

constexpr std::array known_commands{
    Command{"app_info", commands::app_info, Thread::main},
    Command{"installations", commands::installations, Thread::main},
    Command{"take_pending_link", commands::take_pending_link, Thread::main},
    Command{"forget_installation", commands::forget_installation, Thread::main},
    Command{"remember_installation", commands::remember_installation, Thread::task},
    Command{"set_standard_installation", commands::set_standard_installation, Thread::main},
};

}  // namespace

bool dispatch_command(host::Invoke& invoke) {
  const std::string_view name = invoke.command();
  for (const Command& command : known_commands) {
    if (command.name != name) continue;  // exact bytes, no folding of case or blanks
    if (command.thread == Thread::task) {
      invoke.app().spawn([call = invoke, handler = command.handler] { handler(call); });
    } else {
      command.handler(invoke);
    }
    return true;
  }
  return false;
}

}  // namespace vqn_app_lib::commands
