/*
 * Decides a page's request for a new window. Own schemes are refused, pages of stored
 * installations stay with the web view, and other addresses go to the system only on a user
 * gesture.
 */
#include "lib/new_window.h"

#include "lib/known_installation.h"
#include "lib/system_hand_off.h"

namespace vqn_app_lib {

bool decide_new_window(const url::Url& target, bool user_gesture, installations::Store& store,
                       const std::function<void(const url::Url&)>& open_with_system) {
  if (is_own_scheme(target.scheme())) return false;
  if (known_installation(store, target)) return true;
  if (user_gesture) open_with_system(target);
  return false;
}

}  // namespace vqn_app_lib
