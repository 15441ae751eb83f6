#include "task_runtime.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <memory>
#include <stdexcept>

namespace host::detail {
namespace {

// A task that should have run by now, given far more time than it needs: a
// stuck pool fails the test instead of hanging it. Tasks hold the promise by
// shared_ptr, so one that runs late finds it alive.
using Signal = std::shared_ptr<std::promise<void>>;

Signal make_signal() { return std::make_shared<std::promise<void>>(); }

bool arrives(const Signal& signal) {
  return signal->get_future().wait_for(std::chrono::seconds(10)) == std::future_status::ready;
}

TEST(TaskRuntime, ATaskWaitingInBlockingLeavesRoomForOthers) {
  TaskRuntime tasks(1);
  const Signal other_ran = make_signal();
  const Signal waiter_done = make_signal();

  // The only worker waits for a task queued after it: without a stand-in
  // worker that task never runs.
  tasks.spawn([other_ran, waiter_done] {
    std::future<void> other = other_ran->get_future();
    TaskRuntime::blocking([&] { other.wait(); });
    waiter_done->set_value();
  });
  tasks.spawn([other_ran] { other_ran->set_value(); });

  EXPECT_TRUE(arrives(waiter_done));
}

TEST(TaskRuntime, BlockingOutsideTheWorkersJustWaits) {
  bool waited = false;
  TaskRuntime::blocking([&] { waited = true; });
  EXPECT_TRUE(waited);
}

TEST(TaskRuntime, QueuedTasksStillRunWhenTheRuntimeGoes) {
  std::promise<void> gate;
  std::shared_future<void> open = gate.get_future().share();
  const Signal last = make_signal();
  {
    TaskRuntime tasks(1);
    tasks.spawn([open] { open.wait(); });
    tasks.spawn([last] { last->set_value(); });
  }
  gate.set_value();
  EXPECT_TRUE(arrives(last));
}

TEST(TaskRuntime, AThrowingTaskDoesNotTakeItsWorkerDown) {
  TaskRuntime tasks(1);
  const Signal after = make_signal();
  tasks.spawn([] { throw std::runtime_error("broken task"); });
  tasks.spawn([after] { after->set_value(); });
  EXPECT_TRUE(arrives(after));
}

}  // namespace
}  // namespace host::detail
