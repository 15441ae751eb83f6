/*
 * Finds the XDG variables whose values are relative paths and sets the process environment without
 * them. xdg_corrections only builds the list of changes from the lookup it is given, so it never
 * touches the environment itself; ignore_relative_xdg_folders feeds it getenv and applies each
 * change with setenv or unsetenv.
 */
#include "xdg_environment.h"

#include <array>
#include <cstdlib>
#include <string_view>

namespace host::detail {

namespace {

constexpr std::array folder_variables{"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME",
                                      "XDG_STATE_HOME", "XDG_RUNTIME_DIR"};
constexpr std::array list_variables{"XDG_DATA_DIRS", "XDG_CONFIG_DIRS"};

bool absolute(std::string_view path) { return path.starts_with('/'); }

}  // namespace

std::vector<std::pair<std::string, std::optional<std::string>>> xdg_corrections(
    const std::function<const char*(const char*)>& value_of) {
  std::vector<std::pair<std::string, std::optional<std::string>>> corrections;
  for (const char* name : folder_variables) {
    const char* value = value_of(name);
    // An empty value means the default already.
    if (value != nullptr && *value != '\0' && !absolute(value))
      corrections.emplace_back(name, std::nullopt);
  }
  for (const char* name : list_variables) {
    const char* value = value_of(name);
    if (value == nullptr) continue;
    const std::string_view list = value;
    std::string kept;
    bool dropped = false;
    for (std::size_t start = 0;;) {
      const std::size_t colon = list.find(':', start);
      // When no colon is left, colon - start wraps to a huge count and substr takes the rest of
      // the list.
      const std::string_view entry = list.substr(start, colon - start);
      if (absolute(entry)) {
        kept += kept.empty() ? "" : ":";
        kept += entry;
      } else if (!entry.empty()) {
        dropped = true;
      }
      if (colon == std::string_view::npos) break;
      start = colon + 1;
    }
    // Only a list that lost an entry changes: "/usr/share:share" becomes "/usr/share", and "share"
    // alone is unset.
    if (!dropped) continue;
    corrections.emplace_back(name, kept.empty() ? std::nullopt : std::optional(kept));
  }
  return corrections;
}

void ignore_relative_xdg_folders() {
  for (const auto& [name, value] :
       xdg_corrections([](const char* name) { return std::getenv(name); })) {
    if (value) {
      ::setenv(name.c_str(), value->c_str(), 1);
    } else {
      ::unsetenv(name.c_str());
    }
  }
}

}  // namespace host::detail
