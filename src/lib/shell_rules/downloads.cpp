/*
 * Keeps the process-wide list of running downloads and places and finishes each download with it.
 * place_download names the file with choose_download_name and then picks the first free candidate.
 * A candidate counts as taken when it exists on disk or a running download has already chosen it.
 * The path is then recorded, so later requests avoid it. finish_download removes the record before
 * anything else and opens the file only on success and only when only_viewed accepts it.
 */
#include "lib/shell_rules/downloads.h"

#include <algorithm>
#include <utility>

#include "lib/shell_rules/download_name.h"
#include "lib/shell_rules/viewable_file.h"

namespace vqn_app_lib::shell_rules {

ActiveDownloads& active_downloads() {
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
  std::filesystem::path destination = std::move(found->destination);
  list->erase(found);
  return destination;
}

std::optional<std::filesystem::path> place_download(
    const std::optional<std::filesystem::path>& downloads_folder,
    const std::filesystem::path& proposed_destination, const url::Url& url,
    std::string_view fallback_name, host::DownloadId id, ActiveDownloads& downloads,
    const NameTaken& taken) {
  // Nothing is recorded when there is no folder, so nothing is left in the list.
  if (!downloads_folder) return std::nullopt;
  const std::string name = choose_download_name(proposed_destination, url, fallback_name);
  std::filesystem::path destination =
      free_download_path(*downloads_folder, name, [&](const std::filesystem::path& path) {
        // Here the lock is taken and released again for each candidate checked.
        return taken(path) || chosen_by_running_download(downloads, path);
      });
  // A poisoned list drops this record, but the destination is still answered.
  record_download(downloads, {id, destination});
  return destination;
}

void finish_download(ActiveDownloads& downloads, host::DownloadId id, bool success,
                     const FileAction& open, const FileExamination& examine) {
  // An unknown id or a poisoned list gives no destination, so nothing is opened.
  const auto destination = forget_download(downloads, id);
  // A download that failed is forgotten but never opened.
  if (destination && success && only_viewed(examine(*destination))) open(*destination);
}

}  // namespace vqn_app_lib::shell_rules
