// The start page's files, packed into the program by tools/pack-assets.
#pragma once

#include "host/context.h"

namespace vqn_app_lib::config {

// A fresh table over the constant packed data; the streams are not copied.
host::AssetTable embedded_assets();

}  // namespace vqn_app_lib::config
