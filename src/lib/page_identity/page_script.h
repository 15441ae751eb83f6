// The script that every finished page of a known installation runs.
#pragma once

#include <string>

#include "lib/page_identity/app_info.h"

namespace vqn_app_lib {

// "window.__VQN_APP__ = <AppInfo JSON>;\n" followed by page_script.js.
std::string page_script(const AppInfo& info);

}  // namespace vqn_app_lib
