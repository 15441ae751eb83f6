// The framework's page-API scripts, in their fixed order: the core API that
// defines the page global __HOST__ with core.invoke(command, args), then the
// members of the URL-scheme, dialog, opener and update services.
#pragma once

#include <string>
#include <vector>

namespace host {

std::vector<std::string> page_api_scripts();

}  // namespace host
