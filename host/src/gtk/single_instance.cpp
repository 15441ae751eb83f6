#include "host/single_instance.h"

#include <chrono>
#include <cstdlib>

#include "hand_over_deadline.h"
#include "process.h"
#include "second_start.h"
#include "ui.h"

namespace host {

namespace {

constexpr auto hand_over_limit = std::chrono::seconds(10);

// Forwards this start's arguments and working folder to the running
// instance over the session bus and ends the process, with exit code 0
// whatever came of it.
[[noreturn]] void hand_over_and_exit(GApplication* application,
                                     detail::HandOverDeadline& deadline) {
  std::vector<std::string> arguments = detail::process_arguments();
  std::vector<char*> argv;
  argv.reserve(arguments.size() + 1);
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  g_application_run(application, static_cast<int>(arguments.size()), argv.data());
  deadline.disarm();
  std::exit(0);
}

}  // namespace

Status SingleInstance::setup(const AppHandle& app) {
  detail::Ui& ui = detail::ui_of(app);
  GApplication* application = G_APPLICATION(ui.application.get());
  g_application_set_flags(application, G_APPLICATION_HANDLES_COMMAND_LINE);
  // Armed before the registration: a second start's registration already
  // waits for the running instance to describe itself.
  detail::HandOverDeadline deadline(hand_over_limit);
  // Without a session bus GLib registers every start as the first one.
  GError* error = nullptr;
  if (!g_application_register(application, nullptr, &error)) {
    return detail::glib_failure("cannot register the application", error);
  }
  if (g_application_get_is_remote(application)) hand_over_and_exit(application, deadline);
  ui.second_start = [app, callback = callback_](const std::vector<std::string>& arguments,
                                                const std::string& cwd) {
    detail::receive_second_start(app, callback, arguments, cwd);
  };
  return {};
}

}  // namespace host
