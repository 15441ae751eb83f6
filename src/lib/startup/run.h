// The program: registers the services, states and handlers, has the
// application context built, then runs the application for the rest of
// the process's life.
#pragma once

namespace vqn_app_lib::startup {

// Returns never: the process ends in the main loop (exit code 0) or on a
// failed start (exit code 101, with the reason on standard error).
[[noreturn]] void run();

}  // namespace vqn_app_lib::startup
