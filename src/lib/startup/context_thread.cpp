/*
 * Runs one callable to completion on a new POSIX thread with a larger stack, blocking the caller
 * until it ends.
 */
#include "lib/startup/context_thread.h"

#include <pthread.h>

#include <cstring>

namespace vqn_app_lib::startup {

host::Status run_on_context_thread(std::function<void()> work) {
  pthread_attr_t attributes;
  pthread_attr_init(&attributes);
  int error = pthread_attr_setstacksize(&attributes, context_thread_stack);
  pthread_t thread{};
  // A stack size that cannot be set skips creating the thread and falls through to the error
  // below.
  if (error == 0) {
    // work lives on this function's stack and is passed by address, which holds only because
    // pthread_join below waits before work goes out of scope.
    error = pthread_create(
        &thread, &attributes,
        [](void* data) -> void* {
          (*static_cast<std::function<void()>*>(data))();
          return nullptr;
        },
        &work);
  }
  pthread_attr_destroy(&attributes);
  if (error != 0)
    return host::Error{std::string("unable to create thread with 8MiB stack: ") +
                       std::strerror(error)};
  pthread_join(thread, nullptr);
  return {};
}

}  // namespace vqn_app_lib::startup
