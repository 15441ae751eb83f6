// The downloads the web view is saving, each with the file chosen for it.
#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "host/poison_mutex.h"
#include "host/download_id.h"

namespace vqn_app_lib {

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

}  // namespace vqn_app_lib
