/*
 * Implements AppHandle as thin forwards to a shared AppCore that holds the context, state
 * registry, event bus, task pool, window map and exit work. headless makes a fresh core, and each
 * handle built on that core reaches the same state.
 */
#include <algorithm>
#include <thread>

#include "app_core.h"
#include "host/app.h"

namespace host {

namespace detail {

namespace {
// At least two workers, even when the hardware count is reported as 0 or 1.
std::size_t worker_count() { return std::max(2u, std::thread::hardware_concurrency()); }
}  // namespace

// main_thread is the constructing thread, so on_main_thread, and with it run_on_main_thread, holds
// only if the core is made on the thread that runs the main loop.
AppCore::AppCore(AppContext app_context)
    : context(std::move(app_context)),
      tasks(worker_count()),
      main_thread(std::this_thread::get_id()) {}

}  // namespace detail

AppHandle AppHandle::headless(AppContext context) {
  return AppHandle(std::make_shared<detail::AppCore>(std::move(context)));
}

const AppContext& AppHandle::context() const { return core_->context; }

void* AppHandle::find_state(std::type_index type) const { return core_->states.find(type); }

bool AppHandle::add_state(std::type_index type, std::shared_ptr<void> value) const {
  return core_->states.add(type, std::move(value));
}

// Returns a copy of the Window, so the caller uses it after the map's lock is released.
std::optional<Window> AppHandle::get_window(std::string_view label) const {
  auto windows = core_->windows.lock();
  auto found = windows->find(label);
  if (found == windows->end()) return std::nullopt;
  return found->second;
}

void AppHandle::emit(std::string_view event, std::string payload_json) const {
  core_->events.emit(event, std::move(payload_json));
}

ListenerId AppHandle::listen(std::string event, EventListener listener) const {
  return core_->events.listen(std::move(event), std::move(listener));
}

void AppHandle::unlisten(ListenerId id) const { core_->events.unlisten(id); }

void AppHandle::spawn(std::function<void()> work) const { core_->tasks.spawn(std::move(work)); }

// On the main thread the work runs before this returns; elsewhere it is queued and runs later on
// the main loop.
void AppHandle::run_on_main_thread(std::function<void()> work) const {
  if (core_->on_main_thread()) {
    work();
  } else {
    post_to_main_loop(std::move(work));
  }
}

void AppHandle::post_to_main_loop(std::function<void()> work) const {
  detail::post_to_main_loop(std::move(work));
}

void AppHandle::post_to_main_loop_after(std::chrono::milliseconds delay,
                                        std::function<void()> work) const {
  detail::post_to_main_loop_after(delay, std::move(work));
}

void AppHandle::on_exit(std::function<void()> work) const {
  core_->exit_work.lock()->push_back(std::move(work));
}

}  // namespace host
