// WebDriver automation. Two translation units define these: the product
// links the one that never allows it, the test build the one that does.
#pragma once

#include <webkit2/webkit2.h>

#include "host/app.h"

namespace host::detail {

bool automation_allowed();
// Lets WebDriver sessions drive the window "main"'s own web view.
void prepare_automation(WebKitWebContext* context, const AppHandle& app);

}  // namespace host::detail
