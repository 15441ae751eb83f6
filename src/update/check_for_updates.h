// The update check. This build contacts no update source: a check the user
// asked for only shows the notice and waits until it is closed.
#pragma once

#include "host/app.h"

namespace vqn_app_lib::update {

// Runs as a task; interactive is false for the silent check at start.
void check_for_updates(const host::AppHandle& app, bool interactive);

}  // namespace vqn_app_lib::update
