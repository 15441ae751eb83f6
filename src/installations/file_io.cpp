#include "installations/file_io.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <utility>

namespace vqn_app_lib::installations {
namespace {

// A new list and its lock are the user's own.
constexpr mode_t private_file_mode = 0600;

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  FileDescriptor(FileDescriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  FileDescriptor& operator=(FileDescriptor&& other) noexcept {
    if (this != &other) {
      close();
      fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
  }
  ~FileDescriptor() { close(); }

  bool valid() const { return fd_ >= 0; }
  int get() const { return fd_; }
  int release() { return std::exchange(fd_, -1); }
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

std::string temporary_prefix(const std::filesystem::path& file) {
  return file.filename().string() + ".tmp-";
}

// The process id in "<pid>-<counter>", none when the text is not of that form.
std::optional<pid_t> temporary_owner(std::string_view suffix) {
  const auto digits = [](std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
  };
  const std::size_t dash = suffix.find('-');
  if (dash == std::string_view::npos || !digits(suffix.substr(0, dash)) ||
      !digits(suffix.substr(dash + 1))) {
    return std::nullopt;
  }
  pid_t pid = 0;
  const auto [end, failure] = std::from_chars(suffix.data(), suffix.data() + dash, pid);
  if (failure != std::errc() || pid <= 0) return std::nullopt;
  return pid;
}

// Creates a new temporary file beside the file. The name carries the process
// id and a counter, and O_EXCL never takes over a file left by a crash.
std::pair<FileDescriptor, std::filesystem::path> create_temporary(
    const std::filesystem::path& file) {
  static std::atomic<unsigned> counter{0};
  for (;;) {
    std::filesystem::path temporary = file;
    temporary.replace_filename(temporary_prefix(file) + std::to_string(::getpid()) + "-" +
                               std::to_string(counter++));
    FileDescriptor fd(
        ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, private_file_mode));
    if (fd.valid() || errno != EEXIST) return {std::move(fd), std::move(temporary)};
  }
}

// Makes the rename itself durable; without it a crash may bring the old file back.
void sync_folder(const std::filesystem::path& folder) {
  FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.valid()) ::fsync(fd.get());
}

}  // namespace

std::optional<std::string> read_regular_file(const std::filesystem::path& file, std::size_t limit,
                                             std::error_code& error) {
  // The first look keeps a FIFO or device from being opened at all; the
  // second, on what was opened, keeps a swap in between from getting through.
  const auto refused = [&error, limit](const struct stat& info) {
    if (!S_ISREG(info.st_mode)) {
      error = std::make_error_code(std::errc::invalid_argument);
    } else if (static_cast<std::uintmax_t>(info.st_size) > limit) {
      error = std::make_error_code(std::errc::file_too_large);
    } else {
      return false;
    }
    return true;
  };
  struct stat info {};
  if (::stat(file.c_str(), &info) != 0) {
    error = last_error();
    return std::nullopt;
  }
  if (refused(info)) return std::nullopt;
  FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
  if (!fd.valid() || ::fstat(fd.get(), &info) != 0) {
    error = last_error();
    return std::nullopt;
  }
  if (refused(info)) return std::nullopt;
  std::string content;
  constexpr std::size_t chunk_size = std::size_t{64} * 1024;
  std::array<char, chunk_size> buffer{};
  for (;;) {
    const ssize_t count = ::read(fd.get(), buffer.data(), buffer.size());
    if (count == 0) return content;
    if (count < 0) {
      if (errno == EINTR) continue;
      error = last_error();
      return std::nullopt;
    }
    content.append(buffer.data(), static_cast<std::size_t>(count));
    // The file may grow while it is read.
    if (content.size() > limit) {
      error = std::make_error_code(std::errc::file_too_large);
      return std::nullopt;
    }
  }
}

std::filesystem::path regular_file_behind(const std::filesystem::path& file) {
  std::error_code error;
  if (!std::filesystem::is_symlink(std::filesystem::symlink_status(file, error)) ||
      !std::filesystem::is_regular_file(std::filesystem::status(file, error))) {
    return file;
  }
  std::filesystem::path target = std::filesystem::canonical(file, error);
  return error ? file : target;
}

bool replace_file(const std::filesystem::path& file, std::string_view content) {
  struct stat old {};
  const mode_t mode = ::stat(file.c_str(), &old) == 0 && S_ISREG(old.st_mode) ? old.st_mode & 07777
                                                                              : private_file_mode;
  auto [fd, temporary] = create_temporary(file);
  if (!fd.valid()) return false;
  // Set exactly: the mode given to open passes through the umask.
  const bool written =
      ::fchmod(fd.get(), mode) == 0 && write_all(fd.get(), content) && ::fsync(fd.get()) == 0;
  if (fd.close() && written && ::rename(temporary.c_str(), file.c_str()) == 0) {
    sync_folder(file.parent_path().empty() ? "." : file.parent_path());
    return true;
  }
  ::unlink(temporary.c_str());
  return false;
}

void remove_stale_temporaries(const std::filesystem::path& file) {
  const std::filesystem::path folder = file.parent_path().empty() ? "." : file.parent_path();
  const std::string prefix = temporary_prefix(file);
  std::error_code error;
  // Incremented with an error code: a folder that changes meanwhile throws nothing.
  for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
       entry.increment(error)) {
    const std::string name = entry->path().filename().string();
    if (!name.starts_with(prefix)) continue;
    const std::optional<pid_t> owner =
        temporary_owner(std::string_view(name).substr(prefix.size()));
    // A process that is there but not ours answers EPERM: it still runs.
    if (owner && *owner != ::getpid() && ::kill(*owner, 0) != 0 && errno == ESRCH) {
      ::unlink(entry->path().c_str());
    }
  }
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

namespace {

enum class Locked { yes, busy, unusable };

Locked try_lock(FileDescriptor& fd) {
  if (!fd.valid()) return Locked::unusable;
  if (::flock(fd.get(), LOCK_EX | LOCK_NB) == 0) return Locked::yes;
  return errno == EWOULDBLOCK ? Locked::busy : Locked::unusable;
}

}  // namespace

FileLock::FileLock(const std::filesystem::path& file) {
  const std::filesystem::path folder = file.parent_path().empty() ? "." : file.parent_path();
  FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  Locked locked = try_lock(fd);
  if (locked == Locked::unusable) {
    std::filesystem::path lock_file = file;
    lock_file += ".lock";
    // Never through a link, never on a folder, a FIFO or a device standing there.
    fd = FileDescriptor(::open(lock_file.c_str(),
                               O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK,
                               private_file_mode));
    struct stat info {};
    if (fd.valid() && (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode))) fd.close();
    locked = try_lock(fd);
  }
  if (locked == Locked::yes) fd_ = fd.release();
}

FileLock::~FileLock() {
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace vqn_app_lib::installations
