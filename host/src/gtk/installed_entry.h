// The launcher entry that an installation of the program put on the system.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace host::detail {

// The entry with this desktop id in the system's data folders (XDG_DATA_DIRS)
// that the desktop would show, when it starts this very executable and
// handles every one of the schemes; else none.
std::optional<std::filesystem::path> installed_entry(const std::string& desktop_id,
                                                     const std::filesystem::path& executable,
                                                     const std::vector<std::string>& schemes);

}  // namespace host::detail
