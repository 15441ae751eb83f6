#pragma once

#include <cstdint>
#include <span>

namespace vqn_app_config {

// The application icon's PNG bytes, embedded at build time.
std::span<const std::uint8_t> application_icon();

}  // namespace vqn_app_config
