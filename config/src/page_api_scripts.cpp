#include "page_api_scripts.h"

#include "host/page_api.h"

namespace vqn_app_lib::config {

// The scripts' texts belong to the host layer; this is the one place that
// takes them over into the context.
std::vector<std::string> page_api_scripts() { return host::page_api_scripts(); }

}  // namespace vqn_app_lib::config
