// The desktop entry that makes the program the user's handler of its URL
// schemes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace host::detail {

// The executable as one argument of an Exec key: quoted only when it holds a
// space or a reserved character, since some openers mishandle quotes.
std::string exec_argument(std::string_view executable);

std::string desktop_entry(std::string_view name, std::string_view executable,
                          const std::vector<std::string>& schemes);

}  // namespace host::detail
