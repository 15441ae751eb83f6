// page_script.js as the build embedded it.
#pragma once

#include <string_view>

namespace vqn_app_lib::page_identity {

std::string_view embedded_page_script();

}  // namespace vqn_app_lib::page_identity
