// What the shell hands to the system's default handler, and what never leaves
// the program.
#pragma once

#include <functional>
#include <string_view>

#include "url/url.h"

namespace vqn_app_lib {

// The program's own schemes: its embedded pages and its bridge. Their
// addresses mean something only inside the program.
bool is_own_scheme(std::string_view scheme);

struct SystemHandler {
  std::function<void(const url::Url&)> open;
  // For a file: address: whether the system could run its target as a program.
  std::function<bool(const url::Url&)> could_run;
};

// Opens the address with the system's default handler, except an address of
// the program's own schemes, and a file: address whose target the system
// could run: a page must not start programs on the system.
void hand_to_system(const url::Url& target, const SystemHandler& system);

}  // namespace vqn_app_lib
