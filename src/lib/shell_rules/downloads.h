// The two events of a download in the main window: where it goes, and what
// happens once it ended.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

#include "host/download_id.h"
#include "lib/shell_rules/active_downloads.h"
#include "lib/shell_rules/free_download_path.h"
#include "url/url.h"

namespace vqn_app_lib {

// The free path in the Downloads folder for a requested download, named as
// choose_download_name says, recorded as active; none, and nothing recorded, when there is no Downloads folder,
// which cancels the download. Only the proposed destination's name is used.
// A path that a running download has chosen counts as taken: the web view
// may not have created its file yet.
std::optional<std::filesystem::path> place_download(
    const std::optional<std::filesystem::path>& downloads_folder,
    const std::filesystem::path& proposed_destination, const url::Url& url,
    std::string_view fallback_name, host::DownloadId id, ActiveDownloads& downloads,
    const NameTaken& taken);

using FileAction = std::function<void(const std::filesystem::path&)>;
using FileTest = std::function<bool(const std::filesystem::path&)>;

// Forgets the download's record and, when it completed, opens the file chosen
// for it, unless the system could run that file as a program: such a file
// stays in the Downloads folder, handed to nothing. The path the web view
// reports is not used.
void finish_download(ActiveDownloads& downloads, host::DownloadId id, bool success,
                     const FileAction& open, const FileTest& could_run);

}  // namespace vqn_app_lib
