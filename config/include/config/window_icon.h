#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <span>

#include "host/context.h"

namespace vqn_app_config {

// The default window icon from the icon resource's PNG bytes. A resource
// that is no PNG image gives no icon and a warning line on warnings; the
// program then runs without a default icon.
std::optional<host::Icon> load_window_icon(std::span<const std::uint8_t> resource,
                                           std::ostream& warnings);

}  // namespace vqn_app_config
