// The handle of a running application: its context, state registry, windows,
// events, paths and task runtime. Cheap to copy; every copy names the same
// application, and all of it may be used from any thread.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>

#include "host/context.h"
#include "host/result.h"
#include "host/window.h"

namespace host {

namespace detail {
struct AppCore;
}

// An application event: a name and its payload as JSON text.
struct Event {
  std::string name;
  std::string payload;
};
using EventListener = std::function<void(const Event& event)>;
using ListenerId = std::uint64_t;

// The user's folders the framework knows of.
class PathResolver {
 public:
  explicit PathResolver(std::string identifier) : identifier_(std::move(identifier)) {}
  // $XDG_DATA_HOME/<identifier> (default ~/.local/share/<identifier>).
  Result<std::filesystem::path> app_data_dir() const;
  // The XDG download folder, else ~/Downloads.
  Result<std::filesystem::path> download_dir() const;

 private:
  std::string identifier_;
};

class AppHandle {
 public:
  // An application without a user interface: registry, events and tasks
  // only. The built application hands out handles of its own.
  static AppHandle headless(AppContext context);

  const AppContext& context() const;
  const SemVer& version() const { return context().product_info.version; }
  PathResolver path() const { return PathResolver(context().config.identifier); }

  // The registered value of type T, or nullptr when none was registered.
  // Registered values live as long as the application.
  template <class T>
  T* state() const {
    return static_cast<T*>(find_state(typeid(T)));
  }
  // Registers a value of type T built from args; false (and nothing built)
  // when a value of that type is registered already.
  template <class T, class... Args>
  bool manage(Args&&... args) const {
    if (find_state(typeid(T)) != nullptr) return false;
    return add_state(typeid(T), std::make_shared<T>(std::forward<Args>(args)...));
  }
  template <class T>
  bool manage(std::shared_ptr<T> value) const {
    return add_state(typeid(T), std::move(value));
  }

  std::optional<Window> get_window(std::string_view label) const;

  // Listeners are called at once, on the emitting thread, in the order they
  // were added.
  void emit(std::string_view event, std::string payload_json) const;
  ListenerId listen(std::string event, EventListener listener) const;
  void unlisten(ListenerId id) const;

  // Runs work on a worker of the task runtime.
  void spawn(std::function<void()> work) const;
  // Runs work on the main loop: at once when called there, else posted.
  void run_on_main_thread(std::function<void()> work) const;
  // Runs work on a later turn of the main loop, even when called there: after
  // the hook or handler that is running now has returned.
  void post_to_main_loop(std::function<void()> work) const;
  // Runs work on the main loop once the delay has passed.
  void post_to_main_loop_after(std::chrono::milliseconds delay, std::function<void()> work) const;
  // Runs work on the main thread when the main loop has ended, before the
  // process ends; in the order added.
  void on_exit(std::function<void()> work) const;

  // Asks the main loop to end; the process then ends with exit code 0.
  void exit() const;

  explicit AppHandle(std::shared_ptr<detail::AppCore> core) : core_(std::move(core)) {}
  detail::AppCore& core() const { return *core_; }

 private:
  void* find_state(std::type_index type) const;
  bool add_state(std::type_index type, std::shared_ptr<void> value) const;

  std::shared_ptr<detail::AppCore> core_;
};

}  // namespace host
