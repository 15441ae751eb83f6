// The application context of vQN, built once at start on a thread of its own.
#pragma once

#include "host/context.h"

namespace vqn_app_lib::config {

// The whole built-in configuration, product information, window icon,
// permission data and page-API scripts, with the asset table moved in.
// Throws only if the fixed data were invalid (a version or a pattern).
host::AppContext build_context(host::AssetTable assets);

// The body of the context thread: takes the asset table over and returns
// the finished context as the thread's result.
host::AppContext context_thread_body(host::AssetTable assets);

}  // namespace vqn_app_lib::config
