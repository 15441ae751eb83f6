// The downloads of the main window: the list of those the web view is saving,
// where a requested one goes, and what happens once it ended.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "host/download_id.h"
#include "host/file_kind.h"
#include "host/poison_mutex.h"
#include "lib/shell_rules/free_download_path.h"
#include "url/url.h"

namespace vqn_app_lib::shell_rules {

// Known by the download itself: two downloads of one address each keep the
// file chosen for them.
struct ActiveDownload {
  host::DownloadId id = 0;
  std::filesystem::path destination;
};

// Requests in the order they came.
struct ActiveDownloads : host::PoisonMutex<std::vector<ActiveDownload>> {};

// The one list of the process.
ActiveDownloads& active_downloads();

// Appends the record; a poisoned list takes nothing.
void record_download(ActiveDownloads& downloads, ActiveDownload download);

// Whether a running download has chosen the path; a poisoned list knows none.
bool chosen_by_running_download(ActiveDownloads& downloads, const std::filesystem::path& path);

// Removes the download's record and answers its destination; a poisoned
// list, or one without such a record, answers none.
std::optional<std::filesystem::path> forget_download(ActiveDownloads& downloads,
                                                     host::DownloadId id);

// The free path in the Downloads folder for a requested download, named as
// choose_download_name says, recorded as active; none, and nothing recorded,
// when there is no Downloads folder, which cancels the download. Only the
// proposed destination's name is used. A path that a running download has
// chosen counts as taken: the web view may not have created its file yet.
std::optional<std::filesystem::path> place_download(
    const std::optional<std::filesystem::path>& downloads_folder,
    const std::filesystem::path& proposed_destination, const url::Url& url,
    std::string_view fallback_name, host::DownloadId id, ActiveDownloads& downloads,
    const NameTaken& taken);

using FileAction = std::function<void(const std::filesystem::path&)>;
using FileExamination = std::function<std::optional<host::FileKind>(const std::filesystem::path&)>;

// Forgets the download's record and, when it completed, opens the file chosen
// for it if it is only viewed (only_viewed, judged on what `examine` finds);
// any other file stays in the Downloads folder, handed to nothing. The path
// the web view reports is not used.
void finish_download(ActiveDownloads& downloads, host::DownloadId id, bool success,
                     const FileAction& open, const FileExamination& examine);

}  // namespace vqn_app_lib::shell_rules
