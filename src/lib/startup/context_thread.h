// The thread that builds the application context: its data is built in one
// large stack frame, so it gets a stack of 8 MiB of its own.
#pragma once

#include <cstddef>
#include <functional>

#include "host/result.h"

namespace vqn_app_lib::startup {

inline constexpr std::size_t context_thread_stack = std::size_t{8} * 1024 * 1024;

// Runs work on a new thread with that stack and waits for it to end. Fails
// with "unable to create thread with 8MiB stack: <system error>" when the
// thread cannot be started.
host::Status run_on_context_thread(std::function<void()> work);

}  // namespace vqn_app_lib::startup
