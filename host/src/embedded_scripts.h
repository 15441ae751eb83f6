// The framework's page scripts (host/scripts/*.js), built into the program.
#pragma once

#include <string_view>

namespace host::detail::scripts {

std::string_view core();
std::string_view deep_link();
std::string_view dialog();
std::string_view opener();
std::string_view updater();
std::string_view link_click();
std::string_view frame_clicks();

}  // namespace host::detail::scripts
