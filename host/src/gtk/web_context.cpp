/*
 * Builds the application's WebKit context, with data and caches in per-application folders,
 * persistent cookies, the app and bridge schemes and automation. It also follows each download
 * through its window's download hook. For each download, follow_download assigns an id and
 * connects three signals. On decide-destination the hook may cancel the download or change its
 * destination. failed sets a shared flag, and finished reports the final path, with success read
 * from that flag. Events for one download carry the same id.
 */
#include <filesystem>

#include "automation.h"
#include "gtk_window.h"
#include "ui.h"

namespace host::detail {

namespace {

// The download's address as the page asked for it.
std::optional<url::Url> download_address(WebKitDownload* download) {
  // None when the request's URI does not parse as a Url.
  return url::Url::parse(webkit_uri_request_get_uri(webkit_download_get_request(download)));
}

// Download destinations are file URIs in this API version.
std::string destination_uri(const std::filesystem::path& path) {
  gchar* uri = g_filename_to_uri(path.c_str(), nullptr, nullptr);
  // A path GLib cannot convert, such as a relative one, gives an empty string.
  std::string text = uri != nullptr ? uri : "";
  g_free(uri);
  return text;
}

std::optional<std::filesystem::path> destination_path(const char* uri) {
  if (uri == nullptr) return std::nullopt;
  gchar* path = g_filename_from_uri(uri, nullptr, nullptr);
  // A destination that is not a file URI is kept as given, as a path.
  if (path == nullptr) return std::filesystem::path(uri);
  std::filesystem::path result(path);
  g_free(path);
  return result;
}

void follow_download(WebKitDownload* download, const AppHandle& app) {
  std::shared_ptr<GtkWindowEngine> engine =
      GtkWindowEngine::of_view(webkit_download_get_web_view(download));
  // Downloads from views without an engine, or from windows with no download hook, are not
  // followed.
  if (!engine || !engine->hooks().download) return;
  const DownloadHook hook = engine->hooks().download;
  const WebView webview = engine->handle().webview();
  // Shared by the failed and finished handlers: the flag set on failure decides the success that
  // finished reports.
  auto failed = std::make_shared<bool>(false);
  // Downloads start on the main thread only.
  static DownloadId last_id = 0;
  // Ids start at 1 and grow by one per followed download for the life of the process.
  const DownloadId id = ++last_id;

  connect<gboolean(WebKitDownload*, gchar*)>(
      download, "decide-destination",
      [hook, webview, app, id](WebKitDownload* asked, gchar* suggested_name) -> gboolean {
        std::optional<url::Url> address = download_address(asked);
        if (!address) {
          // An unparsable address cancels the download without asking the hook; returning TRUE
          // marks the signal handled.
          webkit_download_cancel(asked);
          return TRUE;
        }
        // A web view without a name for the file proposes nothing: the bare
        // folder would pass for a file named like the folder.
        std::filesystem::path proposed;
        if (suggested_name != nullptr && *suggested_name != '\0') {
          proposed = suggested_name;
          // A suggestion report.pdf with download folder /home/u/Downloads gives
          // /home/u/Downloads/report.pdf; if the folder cannot be resolved, the bare name stays.
          if (Result<std::filesystem::path> folder = app.path().download_dir())
            proposed = folder.value() / proposed;
        }
        DownloadEvent event = DownloadRequested{id, std::move(*address), std::move(proposed)};
        // A false answer cancels; otherwise the destination is read back from the event, which the
        // hook may have changed.
        if (!hook(webview, event)) {
          webkit_download_cancel(asked);
          return TRUE;
        }
        const std::filesystem::path& destination = std::get<DownloadRequested>(event).destination;
        // A fresh account may have no Downloads folder yet; WebKit does not create it.
        constexpr int folder_mode = 0755;
        g_mkdir_with_parents(destination.parent_path().c_str(), folder_mode);
        // The chosen path is handed to WebKit as a file URI.
        webkit_download_set_destination(asked, destination_uri(destination).c_str());
        return TRUE;
      });
  connect<void(WebKitDownload*, GError*)>(download, "failed",
                                          [failed](WebKitDownload*, GError*) { *failed = true; });
  connect<void(WebKitDownload*)>(
      download, "finished", [hook, webview, failed, id](WebKitDownload* done) {
        std::optional<url::Url> address = download_address(done);
        // A finished download whose address does not parse is not reported.
        if (!address) return;
        DownloadEvent event =
            DownloadFinished{id, std::move(*address),
                             destination_path(webkit_download_get_destination(done)), !*failed};
        hook(webview, event);
      });
}

// The web view's data (cookies, storage, caches) lives in the
// application's own folders, so logins outlast a restart.
std::filesystem::path web_folder(const char* base, const AppHandle& app) {
  // With identifier notes and data base ~/.local/share, this gives ~/.local/share/notes/webkit.
  return std::filesystem::path(base) / app.context().config.identifier / "webkit";
}

}  // namespace

GRef<WebKitWebContext> create_web_context(const AppHandle& app) {
  const std::filesystem::path data_folder = web_folder(g_get_user_data_dir(), app);
  const std::filesystem::path cache_folder = web_folder(g_get_user_cache_dir(), app);
  // The data manager keeps website data under the data folder and caches under the cache folder.
  auto data = GRef<WebKitWebsiteDataManager>::adopt(WEBKIT_WEBSITE_DATA_MANAGER(
      g_object_new(WEBKIT_TYPE_WEBSITE_DATA_MANAGER, "base-data-directory", data_folder.c_str(),
                   "base-cache-directory", cache_folder.c_str(), nullptr)));
  auto context =
      GRef<WebKitWebContext>::adopt(webkit_web_context_new_with_website_data_manager(data.get()));
  // Cookies go to an SQLite file inside the data folder, so they persist across restarts.
  const std::string cookies = (data_folder / "cookies.sqlite").string();
  webkit_cookie_manager_set_persistent_storage(webkit_web_context_get_cookie_manager(context.get()),
                                               cookies.c_str(),
                                               WEBKIT_COOKIE_PERSISTENT_STORAGE_SQLITE);
  register_app_scheme(context.get(), app);
  register_bridge_scheme(context.get(), app);
  // Every download started in this context passes through follow_download.
  connect<void(WebKitWebContext*, WebKitDownload*)>(
      context.get(), "download-started",
      [app](WebKitWebContext*, WebKitDownload* download) { follow_download(download, app); });
  prepare_automation(context.get(), app);
  return context;
}

}  // namespace host::detail
