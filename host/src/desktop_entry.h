// The desktop entry that makes the program the user's handler of its URL
// schemes.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace host::detail {

// True when the path can stand as it is in an Exec key for every opener:
// xdg-open's generic mode takes the first blank-separated word as the
// program and hands it to the shell unquoted, and GIO checks that the
// program exists before it turns "%%" into "%". So no blank, no character
// the desktop-entry rules reserve, no glob bracket, no percent sign.
bool plain_exec_path(std::string_view path);

// The program the entry names: the executable when its path is plain; else
// the launcher, a link to the executable that the caller places at `launcher`,
// when that path is plain; else the executable all the same, quoted (GIO
// reads that unless the path holds a percent sign; xdg-open does not).
struct ExecProgram {
  std::filesystem::path path;
  bool through_launcher = false;
};
ExecProgram exec_program(const std::filesystem::path& executable,
                         const std::filesystem::path& launcher);

// The executable as one argument of an Exec key: quoted only when it holds a
// space or a reserved character, since some openers mishandle quotes.
std::string exec_argument(std::string_view executable);

// The content type under which the desktop names the handler of links of `scheme`.
std::string scheme_handler_type(std::string_view scheme);

std::string desktop_entry(std::string_view name, std::string_view executable,
                          const std::vector<std::string>& schemes);

}  // namespace host::detail
