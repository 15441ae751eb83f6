// Following the loads of the main web view.
#pragma once

#include "installations/store.h"
#include "lib/current.h"
#include "url/url.h"

namespace vqn_app_lib {

// A load started: Current takes the page's address, poisoned lock or not,
// since it is only ever replaced whole.
void record_load_start(Current& current, const url::Url& page);

// A load finished: pages of stored installations get the page script.
bool wants_page_script(installations::Store& store, const url::Url& page);

}  // namespace vqn_app_lib
