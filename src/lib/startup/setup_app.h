// The setup hook: the store, the window "main" with its hooks, the URL
// scheme, links and the silent update check.
#pragma once

#include "host/app.h"
#include "host/result.h"

namespace vqn_app_lib::startup {

host::Status setup_app(const host::AppHandle& app);

}  // namespace vqn_app_lib::startup
