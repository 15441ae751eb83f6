/*
 * Lets the program be opened through links of its configured schemes on a GTK desktop. setup reads
 * the schemes from the "deep-link" plugin settings, then passes the process's own arguments to
 * handle_arguments. handle_arguments stores a matching link as the current one and emits it to the
 * on_open_url listeners. register_all makes a desktop entry the default handler of each scheme:
 * the installed system entry when it starts this executable and handles every scheme, otherwise an
 * entry written to the user's applications folder. setup must run before every other method, since
 * each of them dereferences impl_.
 */
#include "host/deep_link.h"

#include <gio/gdesktopappinfo.h>
#include <glib/gstdio.h>
#include <unistd.h>

#include <cerrno>

#include <nlohmann/json.hpp>

#include "deep_link_rules.h"
#include "desktop_entry.h"
#include "host/poison_mutex.h"
#include "installed_entry.h"
#include "process.h"
#include "ui.h"

namespace host {

// State the methods share. An empty schemes optional turns off both link handling and
// registration.
struct DeepLink::Impl {
  explicit Impl(AppHandle handle) : app(std::move(handle)) {}
  AppHandle app;
  std::optional<std::vector<std::string>> schemes;
  // Holds the last links received, replaced as a whole by handle_arguments and read by get_current
  // from any thread.
  PoisonMutex<std::optional<std::vector<url::Url>>> current;
};

namespace {

// The entry by its desktop id, as GIO's default handlers name it; found
// through the data folders, else read straight from its file.
GAppInfo* desktop_app_info(const std::string& desktop_id, const std::string& file) {
  // The id lookup goes through the data folders. When it finds nothing, the file just written is
  // read by its path.
  if (GDesktopAppInfo* info = g_desktop_app_info_new(desktop_id.c_str())) return G_APP_INFO(info);
  return G_APP_INFO(g_desktop_app_info_new_from_filename(file.c_str()));
}

// Points the link at `launcher` to the executable, replacing what was there
// in one step; false when that fails.
bool place_launcher(const std::filesystem::path& launcher,
                    const std::filesystem::path& executable) {
  std::error_code error;
  std::filesystem::create_directories(launcher.parent_path(), error);
  std::filesystem::path temporary = launcher;
  // The process id in the name keeps two running instances from writing the same temporary link.
  temporary += ".new-" + std::to_string(::getpid());
  std::filesystem::remove(temporary, error);
  std::filesystem::create_symlink(executable, temporary, error);
  // The rename replaces an existing launcher in one step, so the launcher path never lacks a link.
  if (!error) std::filesystem::rename(temporary, launcher, error);
  if (error) std::filesystem::remove(temporary, error);
  return !error;
}

// The program the entry names, with its launcher placed or, when no longer
// needed, removed.
std::string entry_program(const std::filesystem::path& executable,
                          const std::optional<std::filesystem::path>& data_folder,
                          const std::string& identifier) {
  // Without an app data folder no launcher can be placed, so the entry starts the executable
  // itself.
  if (!data_folder) return executable.string();
  const std::filesystem::path launcher = *data_folder / identifier;
  const detail::ExecProgram program = detail::exec_program(executable, launcher);
  std::error_code error;
  if (!program.through_launcher) {
    // Only a symlink is removed, so a regular file with that name is left alone.
    if (std::filesystem::is_symlink(launcher, error)) std::filesystem::remove(launcher, error);
    return program.path.string();
  }
  // When placing the launcher fails, the entry falls back to starting the executable directly.
  return place_launcher(launcher, executable) ? launcher.string() : executable.string();
}

}  // namespace

Status DeepLink::setup(const AppHandle& app) {
  impl_ = std::make_shared<Impl>(app);
  const auto& plugins = app.context().config.plugins;
  auto settings = plugins.find("deep-link");
  // Passes the plugin's settings text, or none when the config has no "deep-link" entry.
  impl_->schemes = detail::desktop_schemes(
      settings == plugins.end() ? std::nullopt : std::optional<std::string_view>(settings->second));
  // A link given on the command line at launch is handled and emitted during setup itself.
  handle_arguments(detail::process_arguments());
  return {};
}

void DeepLink::handle_arguments(const std::vector<std::string>& arguments) const {
  if (!impl_->schemes) return;
  std::optional<url::Url> link = detail::launch_link(arguments, *impl_->schemes);
  if (!link) return;
  *impl_->current.lock() = std::vector<url::Url>{*link};
  // The payload is a JSON array holding the one href, so listeners get the same shape as the
  // current links.
  impl_->app.emit(deep_link_event, nlohmann::json::array({link->href()}).dump());
}

Status DeepLink::register_all() const {
  // There is nothing to register when there are no schemes, and this counts as success.
  if (!impl_->schemes || impl_->schemes->empty()) return {};
  const std::optional<std::filesystem::path> executable = detail::current_executable();
  if (!executable) return Error{"the path of the running executable cannot be determined"};
  const AppContext& context = impl_->app.context();
  const std::filesystem::path folder =
      std::filesystem::path(g_get_user_data_dir()) / "applications";
  const std::string desktop_id = context.config.identifier + ".desktop";
  const std::string file = (folder / desktop_id).string();
  GError* error = nullptr;
  GAppInfo* info = nullptr;
  // Both branches leave info holding one reference, which is released after the loop.
  if (detail::installed_entry(desktop_id, *executable, *impl_->schemes)) {
    // The installed launcher entry starts this program and handles its links.
    // An entry of ours under the same id in the user's folder would hide it
    // from the desktop's menus, so there is none.
    if (g_remove(file.c_str()) != 0 && errno != ENOENT) return Error{"cannot remove " + file};
    info = G_APP_INFO(g_desktop_app_info_new(desktop_id.c_str()));
    if (info == nullptr) return Error{"cannot read the installed " + desktop_id};
  } else {
    // The folder is created with permissions for the owner only.
    constexpr int private_folder = 0700;
    if (g_mkdir_with_parents(folder.c_str(), private_folder) != 0)
      return Error{"cannot create " + folder.string()};
    const std::string program = entry_program(
        *executable, impl_->app.path().app_data_dir().to_optional(), context.config.identifier);
    const std::string entry =
        detail::desktop_entry(context.config.product_name, program, *impl_->schemes);
    if (!g_file_set_contents(file.c_str(), entry.c_str(), static_cast<gssize>(entry.size()),
                             &error)) {
      return detail::glib_failure("cannot write " + file, error);
    }
    info = desktop_app_info(desktop_id, file);
    if (info == nullptr) return Error{"cannot read " + file};
  }
  Status status;
  // Stops at the first scheme that fails; the schemes before it stay registered, and the error is
  // returned.
  for (const std::string& scheme : *impl_->schemes) {
    const std::string type = detail::scheme_handler_type(scheme);
    if (!g_app_info_set_as_default_for_type(info, type.c_str(), &error)) {
      std::string what = "cannot make " + desktop_id;
      what += " the handler of " + scheme + ": links";
      status = detail::glib_failure(what, error);
      break;
    }
  }
  g_object_unref(info);
  return status;
}

ListenerId DeepLink::on_open_url(EventListener listener) const {
  return impl_->app.listen(deep_link_event, std::move(listener));
}

Result<std::optional<std::vector<url::Url>>> DeepLink::get_current() const {
  auto current = impl_->current.lock();
  // When the lock reports poisoned, the stored value is not handed out.
  if (current.poisoned()) return Error{"the current links are not readable"};
  return *current;
}

}  // namespace host
