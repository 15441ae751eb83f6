#pragma once

#include <cstdint>
#include <span>

namespace vqn_app_lib::config {

// The application icon's files, embedded at build time: the icon group (ICO
// of PNG images) and the 128 px PNG image.
std::span<const std::uint8_t> application_icon_group();
std::span<const std::uint8_t> application_icon_128();

}  // namespace vqn_app_lib::config
