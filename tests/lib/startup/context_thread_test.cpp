/*
 * Checks that run_on_context_thread runs the work on a thread other than the caller's, with a
 * stack of at least 8 MiB. It must return only after the work has ended, so the captured values
 * are already set when they are read.
 */
#include "lib/startup/context_thread.h"

#include <pthread.h>

#include <gtest/gtest.h>

namespace vqn_app_lib::startup {
namespace {

TEST(ContextThread, RunsTheWorkOnAThreadWithAnEightMebibyteStackAndWaits) {
  std::size_t stack_size = 0;
  pthread_t worker{};
  host::Status status = run_on_context_thread([&] {
    worker = pthread_self();
    pthread_attr_t attributes;
    // pthread_getattr_np is a glibc extension that reports the calling thread's actual attributes,
    // including its stack size.
    pthread_getattr_np(pthread_self(), &attributes);
    pthread_attr_getstacksize(&attributes, &stack_size);
    pthread_attr_destroy(&attributes);
  });
  ASSERT_TRUE(status);
  EXPECT_FALSE(pthread_equal(worker, pthread_self()));
  EXPECT_GE(stack_size, std::size_t{8} * 1024 * 1024);
}

}  // namespace
}  // namespace vqn_app_lib::startup
