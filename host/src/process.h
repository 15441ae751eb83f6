// What the kernel knows of the running program.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace host::detail {

// The arguments, program path first, exactly as the program was started.
std::vector<std::string> process_arguments();

// The full path of the running program file, or none when it cannot be read.
std::optional<std::filesystem::path> current_executable();

}  // namespace host::detail
