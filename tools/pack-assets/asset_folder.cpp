/*
 * Walks folder recursively and maps each regular file's served path, "/" plus its generic relative
 * path, to its filesystem path, skipping dot-named entries.
 */
#include "pack-assets/asset_folder.h"

namespace tools {

std::map<std::string, std::filesystem::path> asset_folder_files(
    const std::filesystem::path& folder) {
  std::map<std::string, std::filesystem::path> files;
  auto entry = std::filesystem::recursive_directory_iterator(folder);
  for (; entry != std::filesystem::recursive_directory_iterator(); ++entry) {
    if (entry->path().filename().string().starts_with('.')) {
      if (entry->is_directory()) {
        // Skipping the directory entry alone would still visit its contents; this stops the
        // descent.
        entry.disable_recursion_pending();
      }
      continue;
    }
    if (entry->is_regular_file()) {
      // The map keeps paths sorted, so callers see files in a fixed order.
      files.emplace("/" + std::filesystem::relative(entry->path(), folder).generic_string(),
                    entry->path());
    }
  }
  return files;
}

}  // namespace tools
