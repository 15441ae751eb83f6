#pragma once

#include "host/context.h"

namespace vqn_app_lib::config {

host::BuiltInConfig built_in_config();

// The product information; its version is the configuration's version text,
// parsed (throws if it is no semantic version).
host::ProductInfo product_info(const host::BuiltInConfig& config);

}  // namespace vqn_app_lib::config
