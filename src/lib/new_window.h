// Whether a page's request for a new window stays in the web view.
#pragma once

#include <functional>

#include "installations/store.h"
#include "url/url.h"

namespace vqn_app_lib {

// True for a page of a stored installation: the web view handles the
// request its own way, whoever asked. An address of the program's own
// schemes is denied and goes nowhere; any other address, vqn links included,
// is denied, and goes to the system only when a user's gesture began the
// request: a page's script alone never opens a program of the system.
bool decide_new_window(const url::Url& target, bool user_gesture, installations::Store& store,
                       const std::function<void(const url::Url&)>& open_with_system);

}  // namespace vqn_app_lib
