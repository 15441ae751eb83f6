// The XDG Base Directory variables as their rules read them: a relative path
// is invalid and ignored. GLib 2.74 takes one as it stands, relative to the
// working folder, and so would the web processes and every program this one
// starts, so the process drops such values before anything reads them.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace host::detail {

// The variables to change, each with its new value (none: unset it), given
// the current value of a variable (nullptr when it is not set). A folder
// variable with a relative value is unset; a list variable keeps its
// absolute entries, and is unset when none is left.
std::vector<std::pair<std::string, std::optional<std::string>>> xdg_corrections(
    const std::function<const char*(const char*)>& value_of);

// Applies the corrections to the process's environment. Call it before any
// other thread runs and before GLib reads a folder.
void ignore_relative_xdg_folders();

}  // namespace host::detail
