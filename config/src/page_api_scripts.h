#pragma once

#include <string>
#include <vector>

namespace vqn_app_lib::config {

// The framework's page-API scripts, in the order pages get them: the core
// bridge (__HOST__.core.invoke), then the URL-scheme, dialog, opener and
// update services.
std::vector<std::string> page_api_scripts();

}  // namespace vqn_app_lib::config
