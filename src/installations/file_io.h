// The file operations of the installations store. None of them leaves a
// half-written file at the path it is given.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace vqn_app_lib::installations {

// The whole content of the file; none, with the reason in `error`, when it
// cannot be read.
std::optional<std::string> read_whole_file(const std::filesystem::path& file,
                                           std::error_code& error);

// Writes the content to a temporary file beside the file, syncs it and
// renames it over the file, so the file holds the old or the new content
// whatever happens. False when that did not succeed.
bool replace_file(const std::filesystem::path& file, std::string_view content);

// Renames the file to the first free name of "<file>.unreadable",
// "<file>.unreadable-2", …, never over an existing file. True when nothing
// is left at the file's path.
bool move_aside(const std::filesystem::path& file);

}  // namespace vqn_app_lib::installations
