/*
 * Builds the injected script: an assignment of the AppInfo JSON to window.__VQN_APP__, followed by
 * the embedded script text.
 */
#include "lib/page_identity/page_script.h"

#include "lib/page_identity/embedded_page_script.h"

namespace vqn_app_lib {

std::string page_script(const AppInfo& info) {
  return "window.__VQN_APP__ = " + info.to_json() + ";\n" + std::string(embedded_page_script());
}

}  // namespace vqn_app_lib
