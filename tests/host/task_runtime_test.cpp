#include "task_runtime.h"

#include <gtest/gtest.h>

#include <future>

namespace host::detail {
namespace {

TEST(TaskRuntime, ATaskWaitingInBlockingLeavesRoomForOthers) {
  TaskRuntime tasks(1);
  std::promise<void> other_ran;
  std::promise<void> waiter_done;

  // The only worker waits for a task queued after it: without a stand-in
  // worker this never ends.
  tasks.spawn([&] {
    std::future<void> other = other_ran.get_future();
    TaskRuntime::blocking([&] { other.wait(); });
    waiter_done.set_value();
  });
  tasks.spawn([&] { other_ran.set_value(); });

  waiter_done.get_future().wait();
}

TEST(TaskRuntime, BlockingOutsideTheWorkersJustWaits) {
  bool waited = false;
  TaskRuntime::blocking([&] { waited = true; });
  EXPECT_TRUE(waited);
}

TEST(TaskRuntime, QueuedTasksStillRunWhenTheRuntimeGoes) {
  std::promise<void> gate;
  std::shared_future<void> open = gate.get_future().share();
  std::promise<int> last;
  {
    TaskRuntime tasks(1);
    tasks.spawn([open] { open.wait(); });
    tasks.spawn([&] { last.set_value(2); });
  }
  gate.set_value();
  EXPECT_EQ(last.get_future().get(), 2);
}

TEST(TaskRuntime, AThrowingTaskDoesNotTakeItsWorkerDown) {
  TaskRuntime tasks(1);
  std::promise<void> after;
  tasks.spawn([] { throw std::runtime_error("broken task"); });
  tasks.spawn([&] { after.set_value(); });
  after.get_future().wait();
}

}  // namespace
}  // namespace host::detail
