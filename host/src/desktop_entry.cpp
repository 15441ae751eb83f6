#include "desktop_entry.h"

namespace host::detail {

namespace {

constexpr std::string_view reserved = " \t\n\"'\\><~|&;$*?#()`";
// Inside double quotes these need a backslash.
constexpr std::string_view escaped_in_quotes = "\"`$\\";
// Control characters: below the first printable one, and DEL.
constexpr unsigned char first_printable = 0x20;
constexpr unsigned char delete_character = 0x7f;

// The escapes of the string value type, applied after the quoting rule.
std::string escape_value(std::string_view text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\t': out += "\\t"; break;
      case '\r': out += "\\r"; break;
      default: out += c;
    }
  }
  return out;
}

}  // namespace

bool plain_exec_path(std::string_view path) {
  for (const char c : path) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < first_printable || byte == delete_character ||
        reserved.find(c) != std::string_view::npos ||
        std::string_view("%[]").find(c) != std::string_view::npos) {
      return false;
    }
  }
  return !path.empty();
}

ExecProgram exec_program(const std::filesystem::path& executable,
                         const std::filesystem::path& launcher) {
  if (plain_exec_path(executable.native())) return {executable, false};
  if (plain_exec_path(launcher.native())) return {launcher, true};
  return {executable, false};
}

std::string exec_argument(std::string_view executable) {
  std::string argument;
  const bool quote = executable.find_first_of(reserved) != std::string_view::npos;
  if (quote) argument += '"';
  for (char c : executable) {
    if (quote && escaped_in_quotes.find(c) != std::string_view::npos) argument += '\\';
    argument += c;
    if (c == '%')
      argument += '%';  // a literal percent sign is doubled, else it reads as a field code
  }
  if (quote) argument += '"';
  return escape_value(argument);
}

std::string scheme_handler_type(std::string_view scheme) {
  return "x-scheme-handler/" + std::string(scheme);
}

std::string desktop_entry(std::string_view name, std::string_view executable,
                          const std::vector<std::string>& schemes) {
  std::string mime_types;
  for (const std::string& scheme : schemes) mime_types += scheme_handler_type(scheme) + ";";
  // NoDisplay: the entry registers a link handler; it is no launcher of its own.
  return "[Desktop Entry]\n"
         "Type=Application\n"
         "Name=" +
         escape_value(name) +
         "\n"
         "Exec=" +
         exec_argument(executable) +
         " %u\n"
         "Terminal=false\n"
         "NoDisplay=true\n"
         "MimeType=" +
         mime_types + "\n";
}

}  // namespace host::detail
