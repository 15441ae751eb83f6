/*
 * Reads what the kernel reports under /proc/self: the command line split at NUL bytes, and the
 * target of the exe symlink.
 */
#include "process.h"

#include <fstream>
#include <iterator>
#include <system_error>

namespace host::detail {

std::vector<std::string> process_arguments() {
  std::ifstream file("/proc/self/cmdline", std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  std::vector<std::string> arguments;
  std::size_t start = 0;
  // Each argument ends in a NUL, so "a\0b\0" yields {"a", "b"}; bytes after the last NUL are
  // dropped, and an unreadable file yields no arguments.
  for (std::size_t end = text.find('\0'); end != std::string::npos; end = text.find('\0', start)) {
    arguments.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return arguments;
}

std::optional<std::filesystem::path> current_executable() {
  std::error_code error;
  std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
  // A failed readlink, for example when the file was deleted or cannot be read, gives none.
  if (error) return std::nullopt;
  return path;
}

}  // namespace host::detail
