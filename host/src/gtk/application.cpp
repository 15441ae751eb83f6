#include "host/application.h"

#include <array>
#include <cstdlib>
#include <iostream>

#include "command_line_application.h"
#include "host/log.h"
#include "ui.h"
#include "xdg_environment.h"

namespace host {

struct AppBuilder::Registrations {
  std::vector<std::pair<std::type_index, std::shared_ptr<void>>> states;
  std::vector<std::shared_ptr<Service>> services;
  MenuBuilder menu_builder;
  MenuEventListener menu_listener;
  CommandHandler command_handler;
  SetupHook setup;
};

namespace {

using namespace detail;

// Every size of the icon goes to the window manager, which picks the one
// that fits its place (title bar, task switcher, dock).
void set_default_icon(const std::optional<Icon>& icon) {
  if (!icon) return;
  GList* pixbufs = nullptr;
  for (const std::vector<std::uint8_t>& png : icon->pngs) {
    GdkPixbufLoader* loader = gdk_pixbuf_loader_new_with_type("png", nullptr);
    if (gdk_pixbuf_loader_write(loader, png.data(), png.size(), nullptr) &&
        gdk_pixbuf_loader_close(loader, nullptr)) {
      pixbufs = g_list_append(pixbufs, g_object_ref(gdk_pixbuf_loader_get_pixbuf(loader)));
    } else {
      log_warning("an image of the default window icon is no readable PNG image");
    }
    g_object_unref(loader);
  }
  if (pixbufs != nullptr) gtk_window_set_default_icon_list(pixbufs);
  g_list_free_full(pixbufs, g_object_unref);
}

std::vector<std::string> command_line_arguments(GApplicationCommandLine* command_line) {
  gint count = 0;
  gchar** raw = g_application_command_line_get_arguments(command_line, &count);
  std::vector<std::string> arguments;
  arguments.reserve(static_cast<std::size_t>(count));
  for (gint i = 0; i < count; ++i) arguments.push_back(valid_utf8(raw[i]));
  g_strfreev(raw);
  return arguments;
}

// The first command line is this start's own: the setup hook runs then, on
// the main thread, before the loop handles anything else. Later ones come
// from second starts.
int on_command_line(const AppHandle& app, GApplicationCommandLine* command_line) {
  Ui& ui = ui_of(app);
  if (!ui.setup_started) {
    ui.setup_started = true;
    if (!ui.setup) return 0;
    if (Status status = ui.setup(app); !status) {
      // The failed start's text is part of the behaviour, not a log line: as it is, on stderr.
      std::cerr << "Failed to setup app: " << status.error().message << '\n';
      constexpr int failed_start = 101;
      ui.exit_code = failed_start;
      g_application_quit(G_APPLICATION(ui.application.get()));
    }
    return 0;
  }
  if (ui.second_start) {
    const gchar* cwd = g_application_command_line_get_cwd(command_line);
    ui.second_start(command_line_arguments(command_line), cwd != nullptr ? valid_utf8(cwd) : "");
  }
  return 0;
}

Result<GRef<GtkApplication>> create_application(const std::string& identifier) {
  if (!g_application_id_is_valid(identifier.c_str())) {
    return Error{"\"" + identifier + "\" is no valid application identifier"};
  }
  return GRef<GtkApplication>::adopt(new_command_line_application(
      identifier.c_str(),
      GApplicationFlags(G_APPLICATION_HANDLES_COMMAND_LINE | G_APPLICATION_NON_UNIQUE)));
}

}  // namespace

namespace detail {

std::string valid_utf8(const char* text) {
  gchar* valid = g_utf8_make_valid(text, -1);
  std::string result(valid);
  g_free(valid);
  return result;
}

}  // namespace detail

// First, while no other thread runs and before GLib reads a folder.
AppBuilder::AppBuilder() : registrations_(std::make_unique<Registrations>()) {
  detail::ignore_relative_xdg_folders();
}
AppBuilder::~AppBuilder() = default;
AppBuilder::AppBuilder(AppBuilder&&) noexcept = default;

AppBuilder& AppBuilder::add_service(std::type_index type, std::shared_ptr<Service> service,
                                    std::shared_ptr<void> state) {
  add_state(type, std::move(state));
  registrations_->services.push_back(std::move(service));
  return *this;
}

AppBuilder& AppBuilder::add_state(std::type_index type, std::shared_ptr<void> value) {
  for (const auto& [known, _] : registrations_->states) {
    if (known == type) {
      log_warning(std::string("a state of type ") + type.name() + " is registered twice");
      std::abort();
    }
  }
  registrations_->states.emplace_back(type, std::move(value));
  return *this;
}

AppBuilder& AppBuilder::menu(MenuBuilder builder) {
  registrations_->menu_builder = std::move(builder);
  return *this;
}

AppBuilder& AppBuilder::on_menu_event(MenuEventListener listener) {
  registrations_->menu_listener = std::move(listener);
  return *this;
}

AppBuilder& AppBuilder::command_handler(CommandHandler handler) {
  registrations_->command_handler = std::move(handler);
  return *this;
}

AppBuilder& AppBuilder::setup(SetupHook hook) {
  registrations_->setup = std::move(hook);
  return *this;
}

Result<App> AppBuilder::build(AppContext context) && {
  // Windows carry the identifier as their WM_CLASS, so that a desktop shell
  // matches them to the application's desktop entry (StartupWMClass).
  g_set_prgname(context.config.identifier.c_str());
  if (!gtk_init_check(nullptr, nullptr)) {
    const char* display = g_getenv("DISPLAY");
    return Error{std::string("cannot open the display") +
                 (display != nullptr ? std::string(" ") + display : "")};
  }
  gdk_set_program_class(context.config.identifier.c_str());
  Result<GRef<GtkApplication>> application = create_application(context.config.identifier);
  if (!application) return application.error();

  auto core = std::make_shared<AppCore>(std::move(context));
  core->command_handler = std::move(registrations_->command_handler);
  core->menu_listener = std::move(registrations_->menu_listener);
  core->services = std::move(registrations_->services);
  for (auto& [type, value] : registrations_->states) core->states.add(type, std::move(value));
  AppHandle app(core);

  auto ui = std::make_shared<Ui>();
  ui->application = std::move(application).value();
  ui->setup = std::move(registrations_->setup);
  core->ui = ui;
  GApplication* gapp = G_APPLICATION(ui->application.get());
  connect<void(GApplication*)>(gapp, "startup", [app](GApplication*) {
    if (GMenuModel* menu_bar = ui_of(app).menu_bar.get()) {
      gtk_application_set_menubar(ui_of(app).application.get(), menu_bar);
    }
  });
  connect<int(GApplication*, GApplicationCommandLine*)>(
      gapp, "command-line", [app](GApplication*, GApplicationCommandLine* command_line) {
        return on_command_line(app, command_line);
      });

  // The framework's own parts, then the menu, then the services in order.
  set_default_icon(core->context.window_icon);
  if (registrations_->menu_builder) {
    Result<MenuBar> menu_bar = registrations_->menu_builder(app);
    if (!menu_bar) return menu_bar.error();
    Result<GRef<GMenuModel>> model = install_menu(app, menu_bar.value());
    if (!model) return model.error();
    ui->menu_bar = std::move(model).value();
  }
  for (const std::shared_ptr<Service>& service : core->services) {
    if (Status status = service->setup(app); !status) return status.error();
  }
  // Only now: creating the web context writes WebKit's data and cache
  // folders, which a second start, ended by a service, must leave alone.
  ui->rendering_mode = decide_rendering_mode();
  ui->web_context = create_web_context(app);
  return App(app);
}

void App::run() {
  Ui& ui = ui_of(handle_);
  // The launch arguments are read by the services themselves; GLib's
  // option parser never sees them.
  std::string program = "vqn";
  std::array<char*, 2> argv{program.data(), nullptr};
  const int status = g_application_run(G_APPLICATION(ui.application.get()), 1, argv.data());
  std::vector<std::function<void()>> exit_work = std::move(*handle_.core().exit_work.lock());
  for (const std::function<void()>& work : exit_work) guarded<void>(work);
  std::exit(ui.exit_code != 0 ? ui.exit_code : status);
}

void AppHandle::exit() const {
  if (!core_->ui) return;
  run_on_main_thread(
      [ui = core_->ui] { g_application_quit(G_APPLICATION(ui->application.get())); });
}

}  // namespace host
