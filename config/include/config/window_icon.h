#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>

#include "host/context.h"

namespace vqn_app_lib::config {

// The default window icon in every size of the given resources, each a PNG
// image or an icon group (ICO) of PNG images; of two images of one size the
// first is kept. A resource that is neither gives no icon and a warning to
// warn; the program then runs without a default icon.
std::optional<host::Icon> load_window_icon(std::span<const std::span<const std::uint8_t>> resources,
                                           const std::function<void(const std::string&)>& warn);

}  // namespace vqn_app_lib::config
