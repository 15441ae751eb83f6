/*
 * Opens addresses and local files with the desktop's default handlers through GIO, and describes
 * files on disk for the caller's checks. open_path turns a path into a file URI, so both opening
 * routes end in launch_default. file_kind stats the path and, for regular files only, reads the
 * first 16 KiB. It then collects the distinct content types GIO guesses for both the given name
 * and its resolved real path, each marked with whether GIO deems the type executable.
 * file_kind_of_url first maps the address to a local path.
 */
#include "host/opener.h"

#include <gio/gio.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "embedded_scripts.h"
#include "glib_glue.h"

namespace host {

namespace {

// Success is an empty Status; on failure the GError goes to glib_failure with the address in the
// message.
Status launch_default(const char* uri) {
  GError* error = nullptr;
  if (g_app_info_launch_default_for_uri(uri, nullptr, &error)) return {};
  return detail::glib_failure(std::string("cannot open ") + uri, error);
}

using GText = std::unique_ptr<gchar, decltype(&g_free)>;

// Pairs GLib-allocated text with g_free so it is released at scope end; a null text gives a holder
// that compares equal to nullptr.
GText own(gchar* text) { return {text, &g_free}; }

// The file's first bytes, enough for the content sniffing of shared-mime-info;
// none when it cannot be read.
std::optional<std::string> head_of(const char* path) {
  std::unique_ptr<FILE, decltype(&std::fclose)> file(std::fopen(path, "rb"), &std::fclose);
  if (!file) return std::nullopt;
  constexpr std::size_t head_size = std::size_t{16} * 1024;
  std::string data(head_size, '\0');
  // Shrinks the buffer to the bytes actually read, so a 100-byte file yields 100 bytes, not 16 KiB
  // of padding; an empty file yields an empty string.
  data.resize(std::fread(data.data(), 1, data.size(), file.get()));
  // A read error gives none rather than a partial head.
  if (std::ferror(file.get()) != 0) return std::nullopt;
  return data;
}

GText guess_by_name_and_data(const char* name, const std::string& data) {
  return own(g_content_type_guess(name, reinterpret_cast<const guchar*>(data.data()), data.size(),
                                  nullptr));
}

// A type already listed is skipped, so the same guess for the name and for its real path appears
// once.
void add_type(std::vector<ContentType>& types, const GText& type) {
  const bool known = std::ranges::any_of(
      types, [&](const ContentType& other) { return other.name == type.get(); });
  if (!known) types.push_back({type.get(), g_content_type_can_be_executable(type.get()) != FALSE});
}

// The guesses for one name: with the data, and by the name alone unless GIO
// knows no type for such a name.
void add_guesses(std::vector<ContentType>& types, const char* name, const std::string& data) {
  add_type(types, guess_by_name_and_data(name, data));
  GText by_name = own(g_content_type_guess(name, nullptr, 0, nullptr));
  if (g_content_type_is_unknown(by_name.get()) == FALSE) add_type(types, by_name);
}

using RealPath = std::unique_ptr<char, decltype(&std::free)>;

// realpath with a null buffer allocates the result, released here by std::free; it is null when
// the path cannot be resolved.
RealPath real_path(const char* path) { return {realpath(path, nullptr), &std::free}; }

}  // namespace

// Nothing to prepare on GTK, so setup always succeeds.
Status Opener::setup(const AppHandle&) { return {}; }

// The link-click script is offered only when link_click_script_ is set.
std::optional<std::string> Opener::page_script() const {
  if (!link_click_script_) return std::nullopt;
  return std::string(detail::scripts::link_click());
}

Status Opener::open_url(std::string_view address) const {
  return launch_default(std::string(address).c_str());
}

Status Opener::open_path(std::string_view path) const {
  // The GFile and the URI are released after the launch, whatever its outcome.
  GFile* file = g_file_new_for_path(std::string(path).c_str());
  gchar* uri = g_file_get_uri(file);
  Status status = launch_default(uri);
  g_free(uri);
  g_object_unref(file);
  return status;
}

std::optional<FileKind> Opener::file_kind(std::string_view path) const {
  const std::string name(path);
  struct stat info {};
  if (stat(name.c_str(), &info) != 0) return std::nullopt;
  // executable_bit is true when any of the owner, group or other execute bits is set: mode 0744
  // gives true, 0644 false.
  FileKind kind{.regular = S_ISREG(info.st_mode),
                .folder = S_ISDIR(info.st_mode),
                .executable_bit = (info.st_mode & (S_IXUSR | S_IXGRP | S_IXOTH)) != 0,
                .types = {}};
  // Folders and other non-regular entries come back without types and without being read.
  if (!kind.regular) return kind;
  const std::optional<std::string> data = head_of(name.c_str());
  const RealPath real = real_path(name.c_str());
  // An unreadable head or an unresolvable path makes the whole answer none, even though stat
  // succeeded.
  if (!data || real == nullptr) return std::nullopt;
  add_guesses(kind.types, name.c_str(), *data);
  // For a link named tool that points at tool.sh, this adds the guesses for tool.sh beside those
  // for tool.
  add_guesses(kind.types, real.get(), *data);
  return kind;
}

std::optional<FileKind> Opener::file_kind_of_url(std::string_view address) const {
  detail::GRef<GFile> file =
      detail::GRef<GFile>::adopt(g_file_new_for_uri(std::string(address).c_str()));
  GText path = own(g_file_get_path(file.get()));
  // Addresses with no local path, such as http ones, give none.
  if (path == nullptr) return std::nullopt;
  return file_kind(path.get());
}

}  // namespace host
