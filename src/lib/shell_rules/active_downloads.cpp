/*
 * Keeps one process-wide list of the downloads being saved, behind a PoisonMutex. Each function
 * holds the lock only for its own call. Once the lock is poisoned, each falls back: recording
 * drops the record, the check finds no path and forgetting answers none.
 */
#include "lib/shell_rules/active_downloads.h"

#include <algorithm>
#include <utility>

namespace vqn_app_lib {

ActiveDownloads& active_downloads() {
  // A function-local static is built once, on the first call, and shared by all later calls.
  static ActiveDownloads downloads;
  return downloads;
}

void record_download(ActiveDownloads& downloads, ActiveDownload download) {
  auto list = downloads.lock();
  if (list.poisoned()) return;
  list->push_back(std::move(download));
}

bool chosen_by_running_download(ActiveDownloads& downloads, const std::filesystem::path& path) {
  auto list = downloads.lock();
  if (list.poisoned()) return false;
  // Any single record with exactly this destination makes the path taken.
  return std::any_of(list->begin(), list->end(),
                     [&](const ActiveDownload& record) { return record.destination == path; });
}

std::optional<std::filesystem::path> forget_download(ActiveDownloads& downloads,
                                                     host::DownloadId id) {
  auto list = downloads.lock();
  if (list.poisoned()) return std::nullopt;
  const auto found = std::find_if(list->begin(), list->end(),
                                  [&](const ActiveDownload& record) { return record.id == id; });
  if (found == list->end()) return std::nullopt;
  // The path is moved out before erase destroys the record it lives in.
  std::filesystem::path destination = std::move(found->destination);
  list->erase(found);
  return destination;
}

}  // namespace vqn_app_lib
