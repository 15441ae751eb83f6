// The file operations of the installations store. None of them leaves a
// half-written file at the path it is given.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace vqn_app_lib::installations {

// The whole content of the file when it is a regular file (links followed) of
// at most `limit` bytes; none, with the reason in `error`, otherwise. A FIFO
// or a device is refused without being read and without blocking.
std::optional<std::string> read_regular_file(const std::filesystem::path& file, std::size_t limit,
                                             std::error_code& error);

// Writes the content to a temporary file beside the file, syncs it and
// renames it over the file, so the file holds the old or the new content
// whatever happens. False when that did not succeed.
bool replace_file(const std::filesystem::path& file, std::string_view content);

// Removes the temporary files that writers of the file left behind when they
// ended mid-write: those whose process no longer runs. The file itself and
// the temporary files of running processes are never touched.
void remove_stale_temporaries(const std::filesystem::path& file);

// Renames the file to the first free name of "<file>.unreadable",
// "<file>.unreadable-2", …, never over an existing file. True when nothing
// is left at the file's path.
bool move_aside(const std::filesystem::path& file);

// An advisory lock on "<file>.lock", held by one process at a time, so that
// processes that do not know of each other read, change and write the file
// in turn. The lock file stays: removing it would let two holders meet.
class FileLock {
 public:
  // Waits for the lock. Where the lock file cannot be made or the file
  // system has no locks, the lock holds nothing and the caller goes on
  // without it, as it would without other processes.
  explicit FileLock(const std::filesystem::path& file);
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;
  ~FileLock();

 private:
  int fd_;
};

}  // namespace vqn_app_lib::installations
