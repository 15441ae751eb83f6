#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace tools {

// Every regular file under folder by the path it is served at ("/a/b.js");
// names starting with "." (editor and tool files) are left out.
std::map<std::string, std::filesystem::path> asset_folder_files(
    const std::filesystem::path& folder);

}  // namespace tools
