/*
 * Finds a free path for a download by trying numbered candidates of its name in order until the
 * `taken` callback rejects none.
 */
#include "lib/shell_rules/free_download_path.h"

#include <system_error>

#include "lib/shell_rules/download_name.h"

namespace vqn_app_lib::shell_rules {

bool name_taken(const std::filesystem::path& path) {
  std::error_code error;
  // symlink_status does not follow links, so a link that leads nowhere still counts as existing.
  return std::filesystem::exists(std::filesystem::symlink_status(path, error));
}

std::filesystem::path free_download_path(const std::filesystem::path& folder, std::string_view name,
                                         const NameTaken& taken) {
  const DownloadNameParts parts = split_download_name(name);
  for (unsigned attempt = 1;; ++attempt) {
    // For "report.pdf", attempt 1 gives "report.pdf" and attempt 2 gives "report (2).pdf".
    std::filesystem::path candidate = folder / candidate_name(parts, attempt);
    if (!taken(candidate)) return candidate;
  }
}

}  // namespace vqn_app_lib::shell_rules
