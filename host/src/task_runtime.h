// The worker pool of the async task runtime. A task that must wait (a dialog)
// wraps the wait in blocking(): meanwhile another worker stands in for it, so
// waiting tasks never starve the others.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>

namespace host::detail {

class TaskRuntime {
 public:
  explicit TaskRuntime(std::size_t workers);
  // Queued tasks still run; the workers end after them.
  ~TaskRuntime();
  TaskRuntime(const TaskRuntime&) = delete;
  TaskRuntime& operator=(const TaskRuntime&) = delete;

  void spawn(std::function<void()> work);

  // Runs wait on the calling thread. On a worker, the pool is topped up
  // for the time of the wait.
  static void blocking(const std::function<void()>& wait);

  struct Shared;

 private:
  std::shared_ptr<Shared> shared_;
};

}  // namespace host::detail
