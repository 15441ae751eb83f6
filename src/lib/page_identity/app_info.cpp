/*
 * Serialises compactly (indent -1) through an ordered JSON object, so keys keep field order.
 * Invalid UTF-8 is replaced instead of throwing.
 */
#include "lib/page_identity/app_info.h"

#include <nlohmann/json.hpp>

namespace vqn_app_lib {

std::string AppInfo::to_json() const {
  const nlohmann::ordered_json object{{"platform", platform}, {"version", version}};
  return object.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace vqn_app_lib
