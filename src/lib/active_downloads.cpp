/*
 * Keeps the process's list of active downloads under a poisonable lock. record_download appends
 * each request, and forget_download later removes the earliest record with the same URL text and
 * hands back its destination.
 */
#include "lib/active_downloads.h"

#include <algorithm>
#include <string>
#include <utility>

namespace vqn_app_lib {

ActiveDownloads& active_downloads() {
  static ActiveDownloads downloads;
  return downloads;
}

void record_download(ActiveDownloads& downloads, ActiveDownload download) {
  auto list = downloads.lock();
  if (list.poisoned()) return;
  list->push_back(std::move(download));
}

std::optional<std::filesystem::path> forget_download(ActiveDownloads& downloads,
                                                     const url::Url& url) {
  auto list = downloads.lock();
  if (list.poisoned()) return std::nullopt;
  const std::string text = url.href();
  // Matching is on href text, so two Url values of one address match. The search runs from the
  // front, so a URL downloaded twice yields its oldest record first.
  const auto found = std::find_if(list->begin(), list->end(), [&](const ActiveDownload& record) {
    return record.url.href() == text;
  });
  if (found == list->end()) return std::nullopt;
  std::filesystem::path destination = std::move(found->destination);
  list->erase(found);
  return destination;
}

}  // namespace vqn_app_lib
