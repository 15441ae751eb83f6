#include "task_runtime.h"

#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>

#include "host/log.h"

namespace host::detail {

struct TaskRuntime::Shared {
  std::mutex mutex;
  std::condition_variable wake;
  std::deque<std::function<void()>> queue;
  std::size_t size = 0;     // workers the pool keeps ready
  std::size_t running = 0;  // workers not blocked in a wait
  bool stopping = false;
};

namespace {

// Set by each worker, so blocking can tell a pool thread from any other thread; on any other
// thread it stays null.
thread_local std::shared_ptr<TaskRuntime::Shared> current_pool;

void run_task(const std::function<void()>& work) noexcept {
  try {
    work();
  } catch (const std::exception& error) {
    log_warning(std::string("task failed: ") + error.what());
  } catch (...) {
    log_warning("task failed");
  }
}

void work_loop(const std::shared_ptr<TaskRuntime::Shared>& pool) {
  current_pool = pool;
  std::unique_lock lock(pool->mutex);
  for (;;) {
    // The worker wakes for queued work, for stopping, or when the pool has one worker too many.
    pool->wake.wait(
        lock, [&] { return pool->stopping || !pool->queue.empty() || pool->running > pool->size; });
    // A worker back from a wait made the pool too large: one leaves.
    if (pool->running > pool->size || (pool->queue.empty() && pool->stopping)) {
      --pool->running;
      return;
    }
    auto work = std::move(pool->queue.front());
    pool->queue.pop_front();
    lock.unlock();
    run_task(work);
    work = nullptr;  // captured values go while no lock is held
    lock.lock();
  }
}

// Called with the pool's mutex held.
void start_worker(const std::shared_ptr<TaskRuntime::Shared>& pool) {
  // The count rises before the thread exists, so a blocking call made meanwhile already sees the
  // new worker.
  ++pool->running;
  std::thread([pool] { work_loop(pool); }).detach();
}

}  // namespace

TaskRuntime::TaskRuntime(std::size_t workers) : shared_(std::make_shared<Shared>()) {
  std::lock_guard lock(shared_->mutex);
  shared_->size = workers;
  for (std::size_t i = 0; i < workers; ++i) start_worker(shared_);
}

TaskRuntime::~TaskRuntime() {
  std::lock_guard lock(shared_->mutex);
  shared_->stopping = true;
  shared_->wake.notify_all();
}

void TaskRuntime::spawn(std::function<void()> work) {
  std::lock_guard lock(shared_->mutex);
  shared_->queue.push_back(std::move(work));
  // One idle worker is enough for one task.
  shared_->wake.notify_one();
}

void TaskRuntime::blocking(const std::function<void()>& wait) {
  const std::shared_ptr<Shared> pool = current_pool;
  if (!pool) {
    wait();
    return;
  }
  {
    std::lock_guard lock(pool->mutex);
    --pool->running;
    // With size 4 and running 4, a worker that blocks drops running to 3 and starts a fifth
    // thread, which brings running back to 4; when the wait ends, running becomes 5 and one worker
    // leaves.
    if (pool->running < pool->size && !pool->stopping) start_worker(pool);
  }
  wait();
  std::lock_guard lock(pool->mutex);
  ++pool->running;
  // The notify wakes a worker that can see running above size and leave.
  pool->wake.notify_one();
}

}  // namespace host::detail
