/*
 * Routes each download event of the main web view by its kind. A request gets a free path in the
 * Downloads folder from place_download, which also records that path as active. A finished
 * download goes to finish_download, which forgets the record and may open the file through the
 * Opener kept in the app state.
 */
#include "lib/shell_handlers/download_hook.h"

#include <filesystem>
#include <optional>
#include <string>
#include <variant>

#include "host/log.h"
#include "host/opener.h"
#include "lib/shell_rules/downloads.h"
#include "lib/shell_rules/free_download_path.h"

namespace vqn_app_lib::shell_handlers {
namespace {

bool on_requested(const host::AppHandle& app, host::DownloadRequested& download) {
  // A download that brings no name of its own is named after the product.
  const std::string fallback_name = app.context().product_info.name + "-Download";
  // Both name_taken and the paths that running downloads have already chosen decide whether a name
  // is free.
  auto destination = shell_rules::place_download(
      app.path().download_dir().to_optional(), download.destination, download.url, fallback_name,
      download.id, shell_rules::active_downloads(), shell_rules::name_taken);
  // No Downloads folder gives no destination, and answering false cancels the download.
  if (!destination) return false;
  // The event is taken by reference, so writing the chosen path here is how the web view learns
  // where to save.
  download.destination = std::move(*destination);
  return true;
}

void on_finished(const host::AppHandle& app, const host::DownloadFinished& download) {
  auto* const opener = app.state<host::Opener>();
  shell_rules::finish_download(
      shell_rules::active_downloads(), download.id, download.success,
      [&](const std::filesystem::path& file) {
        host::drop_failure(opener->open_path(file.native()),
                           "the download is saved; only opening it failed");
      },
      [&](const std::filesystem::path& file) { return opener->file_kind(file.native()); });
}

}  // namespace

bool handle_download(const host::AppHandle& app, const host::WebView& /*webview*/,
                     host::DownloadEvent& event) {
  if (auto* requested = std::get_if<host::DownloadRequested>(&event)) {
    return on_requested(app, *requested);
  }
  // Any event that is not a request is read as a finished download.
  on_finished(app, std::get<host::DownloadFinished>(event));
  return true;
}

}  // namespace vqn_app_lib::shell_handlers
