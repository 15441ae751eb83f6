/*
 * Resolves the application's data folder and download folder from GLib's per-user directories.
 */
#include <glib.h>

#include "host/app.h"

namespace host {

Result<std::filesystem::path> PathResolver::app_data_dir() const {
  return std::filesystem::path(g_get_user_data_dir()) / identifier_;
}

Result<std::filesystem::path> PathResolver::download_dir() const {
  if (const gchar* folder = g_get_user_special_dir(G_USER_DIRECTORY_DOWNLOAD))
    return std::filesystem::path(folder);
  // With no download folder configured, falls back to Downloads in the home folder.
  return std::filesystem::path(g_get_home_dir()) / "Downloads";
}

}  // namespace host
