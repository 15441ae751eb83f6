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

// Where a symbolic link to a regular file points, so that the file is
// written where it is kept; the path itself for anything else (no link, a
// link to nothing, to a device, a FIFO or a folder, which are never written
// through).
std::filesystem::path regular_file_behind(const std::filesystem::path& file);

// Writes the content to a temporary file beside the file, syncs it and
// renames it over the file, so the file holds the old or the new content
// whatever happens. The new file keeps the old one's permissions; a file
// that was not there is private to the user (0600). False when that did not
// succeed.
bool replace_file(const std::filesystem::path& file, std::string_view content);

// Removes the temporary files that writers of the file left behind when they
// ended mid-write: those whose process no longer runs. The file itself and
// the temporary files of running processes are never touched.
void remove_stale_temporaries(const std::filesystem::path& file);

// Renames the file to the first free name of "<file>.unreadable",
// "<file>.unreadable-2", …, never over an existing file. True when nothing
// is left at the file's path.
bool move_aside(const std::filesystem::path& file);

// An advisory lock held by one process at a time, so that processes that do
// not know of each other read, change and write the file in turn. It is the
// lock of the file's folder itself, which no file beside the list can take
// away; only where the folder cannot be locked (no read access, a file
// system without locks on folders) is it the lock of "<file>.lock", a
// regular file that stays (removing it would let two holders meet).
class FileLock {
 public:
  // Tries once and never waits: another process may hold the lock for as
  // long as it likes.
  explicit FileLock(const std::filesystem::path& file);
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;
  ~FileLock();

  // False when another process holds the lock, or neither the folder nor the
  // lock file could be locked: the caller must not write then.
  bool held() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};

}  // namespace vqn_app_lib::installations
