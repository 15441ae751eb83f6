#include "host/opener.h"

#include <gio/gio.h>

#include "embedded_scripts.h"
#include "glib_glue.h"

namespace host {

namespace {

Status launch_default(const char* uri) {
  GError* error = nullptr;
  if (g_app_info_launch_default_for_uri(uri, nullptr, &error)) return {};
  return detail::glib_failure(std::string("cannot open ") + uri, error);
}

}  // namespace

Status Opener::setup(const AppHandle&) { return {}; }

std::optional<std::string> Opener::page_script() const {
  if (!link_click_script_) return std::nullopt;
  return std::string(detail::scripts::link_click());
}

Status Opener::open_url(std::string_view address) const {
  return launch_default(std::string(address).c_str());
}

Status Opener::open_path(std::string_view path) const {
  GFile* file = g_file_new_for_path(std::string(path).c_str());
  gchar* uri = g_file_get_uri(file);
  Status status = launch_default(uri);
  g_free(uri);
  g_object_unref(file);
  return status;
}

}  // namespace host
