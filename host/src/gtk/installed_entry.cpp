/*
 * Finds the desktop entry an installation placed in the system data folders, and accepts it only
 * when it launches this very executable and declares a handler type for every scheme. Only the
 * first folder that holds the id is considered.
 */
#include "installed_entry.h"

#include <gio/gdesktopappinfo.h>

#include <algorithm>

#include "desktop_entry.h"
#include "glib_glue.h"

namespace host::detail {

namespace {

// The entry's program is resolved through PATH and compared as the same file, so a symlink or a
// bare name still matches. A filesystem error counts as no match.
bool starts(const std::filesystem::path& executable, GAppInfo* info) {
  const char* program = g_app_info_get_executable(info);
  if (program == nullptr) return false;
  gchar* found = g_find_program_in_path(program);
  if (found == nullptr) return false;
  std::error_code error;
  const bool same = std::filesystem::equivalent(found, executable, error);
  g_free(found);
  return same && !error;
}

bool handles(GAppInfo* info, const std::vector<std::string>& schemes) {
  // A null types list makes every scheme fail, while an empty schemes list passes all_of.
  const char* const* types = g_app_info_get_supported_types(info);
  return std::ranges::all_of(schemes, [&](const std::string& scheme) {
    const std::string type = scheme_handler_type(scheme);
    for (const char* const* known = types; known != nullptr && *known != nullptr; ++known) {
      if (type == *known) return true;
    }
    return false;
  });
}

}  // namespace

std::optional<std::filesystem::path> installed_entry(const std::string& desktop_id,
                                                     const std::filesystem::path& executable,
                                                     const std::vector<std::string>& schemes) {
  for (const gchar* const* dir = g_get_system_data_dirs(); *dir != nullptr; ++dir) {
    const std::filesystem::path file = std::filesystem::path(*dir) / "applications" / desktop_id;
    if (!std::filesystem::exists(file)) continue;
    // The first one found is the one the desktop shows; later ones are hidden by it.
    auto info =
        GRef<GAppInfo>::adopt(G_APP_INFO(g_desktop_app_info_new_from_filename(file.c_str())));
    // The first entry found decides the result, even when it does not match; later folders are not
    // tried.
    if (!info || !starts(executable, info.get()) || !handles(info.get(), schemes)) {
      return std::nullopt;
    }
    return file;
  }
  return std::nullopt;
}

}  // namespace host::detail
