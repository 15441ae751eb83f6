#pragma once

#include <vector>

#include "host/context.h"

namespace vqn_app_lib::config {

// The permission catalogues of the framework's command groups and of the
// services the program uses, as far as this program's grants need them:
// every granted command, and every command of the services, has an
// "allow-" and a "deny-" permission.
std::vector<host::PermissionManifest> permission_manifests();

}  // namespace vqn_app_lib::config
