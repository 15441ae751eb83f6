#include "config/window_icon.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace vqn_app_config {
namespace {

// Why the bytes are no usable PNG image, or nothing when they are one as far
// as the signature and the image header tell.
std::optional<std::string_view> png_problem(std::span<const std::uint8_t> png) {
  constexpr std::array<std::uint8_t, 8> signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  constexpr std::array<std::uint8_t, 4> header_type{'I', 'H', 'D', 'R'};
  constexpr std::size_t header_end = 8 + 8 + 13;  // signature, chunk length and type, header data
  if (png.empty()) {
    return "the resource is empty";
  }
  if (png.size() < signature.size() ||
      !std::ranges::equal(png.first(signature.size()), signature)) {
    return "the resource is not a PNG image";
  }
  if (png.size() < header_end || !std::ranges::equal(png.subspan(12, 4), header_type)) {
    return "the PNG image has no image header";
  }
  const bool no_pixels = std::ranges::all_of(png.subspan(16, 4), [](auto b) { return b == 0; }) ||
                         std::ranges::all_of(png.subspan(20, 4), [](auto b) { return b == 0; });
  if (no_pixels) {
    return "the PNG image has no pixels";
  }
  return std::nullopt;
}

}  // namespace

std::optional<host::Icon> load_window_icon(std::span<const std::uint8_t> resource,
                                           std::ostream& warnings) {
  if (const auto problem = png_problem(resource)) {
    warnings << "failed to load the default window icon from the application icon resource: "
             << *problem << "\n";
    return std::nullopt;
  }
  return host::Icon{.png = {resource.begin(), resource.end()}};
}

}  // namespace vqn_app_config
