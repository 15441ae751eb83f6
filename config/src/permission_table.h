#pragma once

#include <string_view>
#include <vector>

#include "host/context.h"

namespace vqn_app_lib::config {

// The table that grants every command the permission reference resolves
// to (e.g. "core:default", a permission set through the sets it names) to
// the local pages of the window with the given label, one grant per
// command key, keys ascending. Throws on a reference that names nothing.
host::PermissionTable grant_to_local_window(const std::vector<host::PermissionManifest>& manifests,
                                            std::string_view reference,
                                            std::string_view window_label);

}  // namespace vqn_app_lib::config
