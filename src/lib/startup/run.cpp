/*
 * Starts the process: it registers the services, states, menu, handlers and setup hook with the
 * host, builds the application context on its own large-stack thread, and then runs the
 * application. Any failure before the main loop prints its reason to standard error and exits with
 * 101.
 */
#include "lib/startup/run.h"

#include <cstdlib>
#include <exception>
#include <iostream>

#include "config/app_context.h"
#include "config/embedded_assets.h"
#include "host/application.h"
#include "host/deep_link.h"
#include "host/dialog.h"
#include "host/opener.h"
#include "host/single_instance.h"
#include "lib/commands/dispatch_command.h"
#include "lib/shell_handlers/link_handlers.h"
#include "lib/shell_handlers/menu_events.h"
#include "lib/shell_rules/pending_link.h"
#include "lib/startup/context_thread.h"
#include "lib/startup/setup_app.h"
#include "menu/menu_bar.h"
#include "menu/zoom.h"

namespace vqn_app_lib::startup {

namespace {

constexpr int failed_start = 101;

// The failed start's text is part of the behaviour, not a log line: as it is, on stderr.
[[noreturn]] void fail(const std::string& message) {
  std::cerr << message << '\n';
  std::exit(failed_start);
}

// The application context, built on a thread of its own; a failure ends the start.
host::AppContext context_from_context_thread(host::AssetTable assets) {
  std::optional<host::AppContext> context;
  std::string failure;
  // The body runs on another thread, so its exceptions are caught there and carried back as text;
  // none crosses back into this thread.
  host::Status started = run_on_context_thread([&] {
    try {
      context = config::context_thread_body(std::move(assets));
    } catch (const std::exception& error) {
      failure = error.what();
    } catch (...) {
      failure = "unknown failure";
    }
  });
  // A thread that could not start reports the system error; a body that threw reports its message
  // followed by the fixed second line.
  if (!started) fail(started.error().message);
  if (!context) fail(failure + "\nthe built-in application context failed while it was created");
  return std::move(*context);
}

}  // namespace

void run() {
  host::AppBuilder builder;
  builder.service<host::SingleInstance>(shell_handlers::handle_second_instance)
      .service<host::Dialog>()
      .manage<menu::Zoom>()
      .menu(menu::build)
      .on_menu_event(shell_handlers::handle_menu_event)
      .service<host::DeepLink>()
      .service<host::Opener>(/*link_click_script=*/true)
      .manage<shell_rules::PendingLink>()
      .command_handler(commands::dispatch_command)
      .setup(setup_app);

  host::AppContext context = context_from_context_thread(config::embedded_assets());
  // The name is copied before the context is moved into build, so the failure message below can
  // still use it.
  const std::string product = context.product_info.name;
  host::Result<host::App> app = std::move(builder).build(std::move(context));
  if (!app) fail("error while running the " + product + " app: " + app.error().message);
  app.value().run();
}

}  // namespace vqn_app_lib::startup
