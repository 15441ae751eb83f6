// The downloads the web view is saving, each with the file chosen for it.
#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "host/poison_mutex.h"
#include "url/url.h"

namespace vqn_app_lib {

struct ActiveDownload {
  url::Url url;
  std::filesystem::path destination;
};

// Requests in the order they came; a download is known by its URL's text.
struct ActiveDownloads : host::PoisonMutex<std::vector<ActiveDownload>> {};

// The one list of the process.
ActiveDownloads& active_downloads();

// Appends the record; a poisoned list takes nothing.
void record_download(ActiveDownloads& downloads, ActiveDownload download);

// Removes the earliest record of the URL and answers its destination; a
// poisoned list, or one without such a record, answers none.
std::optional<std::filesystem::path> forget_download(ActiveDownloads& downloads,
                                                     const url::Url& url);

}  // namespace vqn_app_lib
