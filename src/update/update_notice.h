// What the update check tells the user: automatic updates are not set up in
// this build, and which version runs.
#pragma once

#include <optional>

#include "host/context.h"
#include "host/dialog.h"

namespace vqn_app_lib::update {

// The notice of a check the user asked for: an information with a single
// OK button, owned by no window. The silent check at start has none.
std::optional<host::MessageDialog> update_notice(const host::SemVer& version, bool interactive);

}  // namespace vqn_app_lib::update
