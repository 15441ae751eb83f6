// The two events of a download in the main window: where it goes, and what
// happens once it ended.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>

#include "lib/active_downloads.h"
#include "lib/free_download_path.h"
#include "url/url.h"

namespace vqn_app_lib {

// The free path in the Downloads folder for a requested download, recorded
// as active; none, and nothing recorded, when there is no Downloads folder,
// which cancels the download. Only the proposed destination's name is used.
std::optional<std::filesystem::path> place_download(
    const std::optional<std::filesystem::path>& downloads_folder,
    const std::filesystem::path& proposed_destination, const url::Url& url,
    ActiveDownloads& downloads, const NameTaken& taken);

// Forgets the earliest record of the URL and, when the download completed,
// opens the file chosen for it. The path the web view reports is not used.
void finish_download(ActiveDownloads& downloads, const url::Url& url, bool success,
                     const std::function<void(const std::filesystem::path&)>& open);

}  // namespace vqn_app_lib
