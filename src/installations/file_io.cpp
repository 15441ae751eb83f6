#include "installations/file_io.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <utility>

namespace vqn_app_lib::installations {
namespace {

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  FileDescriptor(FileDescriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  FileDescriptor& operator=(FileDescriptor&&) = delete;
  ~FileDescriptor() { close(); }

  bool valid() const { return fd_ >= 0; }
  int get() const { return fd_; }
  // Closing reports the write errors some file systems only notice now.
  bool close() { return fd_ < 0 || ::close(std::exchange(fd_, -1)) == 0; }

 private:
  int fd_;
};

std::error_code last_error() { return {errno, std::system_category()}; }

bool write_all(int fd, std::string_view content) {
  while (!content.empty()) {
    const ssize_t written = ::write(fd, content.data(), content.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    content.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// Creates a new temporary file beside the file. The name carries the process
// id and a counter, and O_EXCL never takes over a file left by a crash.
std::pair<FileDescriptor, std::filesystem::path> create_temporary(
    const std::filesystem::path& file) {
  static std::atomic<unsigned> counter{0};
  for (;;) {
    std::filesystem::path temporary = file;
    temporary += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    FileDescriptor fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (fd.valid() || errno != EEXIST) return {std::move(fd), std::move(temporary)};
  }
}

// Makes the rename itself durable; without it a crash may bring the old file back.
void sync_folder(const std::filesystem::path& folder) {
  FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.valid()) ::fsync(fd.get());
}

}  // namespace

std::optional<std::string> read_whole_file(const std::filesystem::path& file,
                                           std::error_code& error) {
  FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
  if (!fd.valid()) {
    error = last_error();
    return std::nullopt;
  }
  std::string content;
  char buffer[64 * 1024];
  for (;;) {
    const ssize_t count = ::read(fd.get(), buffer, sizeof buffer);
    if (count == 0) return content;
    if (count < 0) {
      if (errno == EINTR) continue;
      error = last_error();
      return std::nullopt;
    }
    content.append(buffer, static_cast<std::size_t>(count));
  }
}

bool replace_file(const std::filesystem::path& file, std::string_view content) {
  auto [fd, temporary] = create_temporary(file);
  if (!fd.valid()) return false;
  const bool written = write_all(fd.get(), content) && ::fsync(fd.get()) == 0;
  if (fd.close() && written && ::rename(temporary.c_str(), file.c_str()) == 0) {
    sync_folder(file.parent_path().empty() ? "." : file.parent_path());
    return true;
  }
  ::unlink(temporary.c_str());
  return false;
}

bool move_aside(const std::filesystem::path& file) {
  for (unsigned number = 1;; ++number) {
    std::filesystem::path aside = file;
    aside += number == 1 ? ".unreadable" : ".unreadable-" + std::to_string(number);
    if (::renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0) {
      return true;
    }
    if (errno == ENOENT) return true;
    if (errno != EEXIST) return false;
  }
}

}  // namespace vqn_app_lib::installations
