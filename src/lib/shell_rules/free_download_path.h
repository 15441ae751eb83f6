// A path in the Downloads folder at which nothing exists yet.
#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

namespace vqn_app_lib::shell_rules {

using NameTaken = std::function<bool(const std::filesystem::path&)>;

// Whether the folder holds an entry of that name: a file, a folder or a link,
// even a link that leads nowhere, since the web view would write through it
// to wherever it points.
bool name_taken(const std::filesystem::path& path);

// The first free candidate of the name in the folder: "report.pdf", then
// "report (2).pdf", "report (3).pdf" and so on.
std::filesystem::path free_download_path(const std::filesystem::path& folder, std::string_view name,
                                         const NameTaken& taken);

}  // namespace vqn_app_lib::shell_rules
