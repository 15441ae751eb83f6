// The framework's page scripts (host/scripts/*.js), built into the program.
#pragma once

#include <string_view>

namespace host::detail::scripts {

extern const std::string_view core;
extern const std::string_view deep_link;
extern const std::string_view dialog;
extern const std::string_view opener;
extern const std::string_view updater;
extern const std::string_view link_click;

}  // namespace host::detail::scripts
