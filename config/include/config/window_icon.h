#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <span>

#include "host/context.h"

namespace vqn_app_config {

// The default window icon in every size of the given resources, each a PNG
// image or an icon group (ICO) of PNG images; of two images of one size the
// first is kept. A resource that is neither gives no icon and a warning line
// on warnings; the program then runs without a default icon.
std::optional<host::Icon> load_window_icon(std::span<const std::span<const std::uint8_t>> resources,
                                           std::ostream& warnings);

}  // namespace vqn_app_config
