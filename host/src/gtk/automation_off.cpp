/*
 * Product build: automation is refused and the context left untouched.
 */
#include "automation.h"

namespace host::detail {

bool automation_allowed() { return false; }

void prepare_automation(WebKitWebContext*, const AppHandle&) {}

}  // namespace host::detail
