// Whether a page's request for a new window stays in the web view.
#pragma once

#include <functional>

#include "installations/store.h"
#include "url/url.h"

namespace vqn_app_lib {

// True for a page of a stored installation: the web view handles the
// request its own way. An address of the program's own schemes is denied and
// goes nowhere; any other address, vqn links included, goes to the system and
// the request is denied.
bool decide_new_window(const url::Url& target, installations::Store& store,
                       const std::function<void(const url::Url&)>& open_with_system);

}  // namespace vqn_app_lib
