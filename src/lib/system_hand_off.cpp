/*
 * Filters what reaches the system's default handler: own-scheme addresses are dropped, and so are
 * file: addresses the system could run.
 */
#include "lib/system_hand_off.h"

#include "host/window.h"

namespace vqn_app_lib {

bool is_own_scheme(std::string_view scheme) {
  return scheme == host::local_scheme || scheme == host::bridge_scheme;
}

void hand_to_system(const url::Url& target, const SystemHandler& system) {
  if (is_own_scheme(target.scheme())) return;
  if (target.scheme() == "file" && system.could_run(target)) return;
  system.open(target);
}

}  // namespace vqn_app_lib
