// The application builder: services, states, menu, handlers and setup hook,
// then one build with the application context and one run of the main loop.
#pragma once

#include <functional>
#include <memory>
#include <typeindex>
#include <utility>

#include "host/app.h"
#include "host/context.h"
#include "host/invoke.h"
#include "host/menu.h"
#include "host/result.h"
#include "host/service.h"

namespace host {

// Called once on the main thread when the loop has started, before any
// other event. An error ends the process: "Failed to setup app: <error>",
// exit code 101.
using SetupHook = std::function<Status(const AppHandle& app)>;

class App;

class AppBuilder {
 public:
  AppBuilder();
  ~AppBuilder();
  AppBuilder(AppBuilder&&) noexcept;

  // Registers a service of type T built from args; it is set up at build
  // time in registration order and reachable as state<T>() afterwards.
  template <class T, class... Args>
  AppBuilder& service(Args&&... args) {
    auto value = std::make_shared<T>(std::forward<Args>(args)...);
    std::shared_ptr<Service> as_service = value;
    return add_service(typeid(T), std::move(as_service), std::move(value));
  }
  // Registers a state of type T built from args. A type registered twice is
  // a programming error and aborts the program.
  template <class T, class... Args>
  AppBuilder& manage(Args&&... args) {
    return add_state(typeid(T), std::make_shared<T>(std::forward<Args>(args)...));
  }

  AppBuilder& menu(MenuBuilder builder);
  AppBuilder& on_menu_event(MenuEventListener listener);
  AppBuilder& command_handler(CommandHandler handler);
  AppBuilder& setup(SetupHook hook);

  // Opens the display, sets up the framework's own parts, calls the menu
  // builder, then sets up the services in registration order. Must run on
  // the main thread.
  Result<App> build(AppContext context) &&;

  struct Registrations;

 private:
  AppBuilder& add_service(std::type_index type, std::shared_ptr<Service> service,
                          std::shared_ptr<void> state);
  AppBuilder& add_state(std::type_index type, std::shared_ptr<void> value);

  std::unique_ptr<Registrations> registrations_;
};

// A built application.
class App {
 public:
  explicit App(AppHandle handle) : handle_(std::move(handle)) {}
  const AppHandle& handle() const { return handle_; }

  // Runs the main loop until the last window closes or the app is asked to
  // exit, then ends the process with the loop's exit code.
  [[noreturn]] void run();

 private:
  AppHandle handle_;
};

}  // namespace host
