// What every AppHandle shares: the context, the registry, events, tasks,
// windows, handlers and, in a built application, its user interface.
#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "event_bus.h"
#include "host/app.h"
#include "host/invoke.h"
#include "host/menu.h"
#include "host/poison_mutex.h"
#include "host/service.h"
#include "state_registry.h"
#include "task_runtime.h"

namespace host::detail {

struct Ui;  // the toolkit side of a built application

struct AppCore {
  explicit AppCore(AppContext app_context);

  AppContext context;
  StateRegistry states;
  EventBus events;
  TaskRuntime tasks;
  std::thread::id main_thread;

  PoisonMutex<std::map<std::string, Window, std::less<>>> windows;
  // Set up in registration order; their page scripts go into every window.
  std::vector<std::shared_ptr<Service>> services;
  CommandHandler command_handler;
  MenuEventListener menu_listener;
  PoisonMutex<std::vector<std::function<void()>>> exit_work;

  std::shared_ptr<Ui> ui;

  bool on_main_thread() const { return std::this_thread::get_id() == main_thread; }
};

// Queues work on the default main context; runs when the main loop does.
void post_to_main_loop(std::function<void()> work);
// Likewise, once the delay has passed.
void post_to_main_loop_after(std::chrono::milliseconds delay, std::function<void()> work);

}  // namespace host::detail
