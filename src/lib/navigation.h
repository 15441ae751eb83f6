// Whether the main web view may go to an address, and the bookkeeping of
// installations on the way.
#pragma once

#include <functional>

#include "installations/store.h"
#include "lib/current.h"
#include "url/url.h"

namespace vqn_app_lib {

struct NavigationEffects {
  std::function<void(const url::Url&)> handle_app_link;
  // hand_to_system (system_hand_off.h) in the program.
  std::function<void(const url::Url&)> open_with_system;
};

// True allows the navigation, decided by the target's scheme: http and https
// (with the bookkeeping below), the start page's own scheme, about, blob and
// data are allowed; vqn links go to the shell, the bridge's scheme to nobody
// and anything else to the system, and are denied. A target whose path ends in "/tenant/handover"
// teaches a new installation when the current page belongs to a stored one;
// any other http or https target marks its installation as last used.
bool decide_navigation(const url::Url& target, installations::Store& store, Current& current,
                       const NavigationEffects& effects);

}  // namespace vqn_app_lib
