#include "page_api_scripts.h"

namespace vqn_app_config {

// The scripts' texts belong to the host layer; this is the one place that
// takes them over into the context. The host layer offers none yet.
std::vector<std::string> page_api_scripts() { return {}; }

}  // namespace vqn_app_config
