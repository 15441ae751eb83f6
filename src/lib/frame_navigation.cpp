/*
 * Decides navigations inside frames by scheme alone. Web schemes load, everything else is refused,
 * and a click hands any scheme outside the program's own to the system.
 */
#include "lib/frame_navigation.h"

#include <string_view>

#include "lib/system_hand_off.h"

namespace vqn_app_lib {
namespace {

// By the scheme as the URL parser writes it (lower case).
bool web_scheme(std::string_view scheme) {
  return scheme == "http" || scheme == "https" || scheme == "about" || scheme == "blob" ||
         scheme == "data";
}

bool program_scheme(std::string_view scheme) { return scheme == "vqn" || is_own_scheme(scheme); }

}  // namespace

bool decide_frame_navigation(const url::Url& target, bool clicked,
                             const std::function<void(const url::Url&)>& open_with_system) {
  const std::string_view scheme = target.scheme();
  if (web_scheme(scheme)) return true;
  // For example, a clicked mailto link goes to the system, while a vqn link or an own-scheme
  // address is refused and goes nowhere.
  if (clicked && !program_scheme(scheme)) open_with_system(target);
  return false;
}

}  // namespace vqn_app_lib
