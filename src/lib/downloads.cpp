/*
 * Joins download naming to its bookkeeping. place_download picks a free name in the Downloads
 * folder and records it as active, and finish_download removes that record and opens the recorded
 * file on success.
 */
#include "lib/downloads.h"

#include "lib/download_name.h"

namespace vqn_app_lib {

std::optional<std::filesystem::path> place_download(
    const std::optional<std::filesystem::path>& downloads_folder,
    const std::filesystem::path& proposed_destination, const url::Url& url,
    ActiveDownloads& downloads, const NameTaken& taken) {
  if (!downloads_folder) return std::nullopt;
  const std::string name = choose_download_name(proposed_destination, url);
  // The recorded path is the one returned, so finish_download later opens exactly this file.
  std::filesystem::path destination = free_download_path(*downloads_folder, name, taken);
  record_download(downloads, {url, destination});
  return destination;
}

void finish_download(ActiveDownloads& downloads, const url::Url& url, bool success,
                     const std::function<void(const std::filesystem::path&)>& open) {
  // The record is removed even when the download failed, so no stale entry stays behind.
  const auto destination = forget_download(downloads, url);
  if (destination && success) open(*destination);
}

}  // namespace vqn_app_lib
