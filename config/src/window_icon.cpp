/*
 * Reads the default window icon from raw resource bytes without decoding any image. Each resource
 * is taken as one PNG image, or, when its first four bytes mark an icon group, as the images its
 * directory points at. Every image must pass the PNG signature and header check. The width and
 * height in its header decide whether it is kept. The first failure stops loading with a warning
 * and no icon.
 */
#include "config/window_icon.h"

#include <algorithm>
#include <array>
#include <climits>
#include <set>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace vqn_app_lib::config {
namespace {

using Bytes = std::span<const std::uint8_t>;
using Problem = std::string_view;

// Reads the first four bytes, most significant first; the caller must pass at least four.
std::uint32_t big_endian(Bytes bytes) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < sizeof value; ++i) value = value << CHAR_BIT | bytes[i];
  return value;
}

// Reads count bytes, least significant first: the bytes 06 00 give 6.
std::uint32_t little_endian(Bytes bytes, std::size_t count) {
  std::uint32_t value = 0;
  for (std::size_t i = count; i-- > 0;) value = value << CHAR_BIT | bytes[i];
  return value;
}

constexpr std::array<std::uint8_t, 8> png_signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

bool starts_like_png(Bytes bytes) {
  return bytes.size() >= png_signature.size() &&
         std::ranges::equal(bytes.first(png_signature.size()), png_signature);
}

// The size (width, height) of a usable PNG image, as far as the signature and
// the image header tell, or why it is none.
std::variant<std::pair<std::uint32_t, std::uint32_t>, Problem> png_size(Bytes png) {
  constexpr std::array<std::uint8_t, 4> header_type{'I', 'H', 'D', 'R'};
  constexpr std::size_t header_type_at = 8 + 4;   // after the signature and the chunk length
  constexpr std::size_t header_end = 8 + 8 + 13;  // signature, chunk length and type, header data
  if (png.empty()) return Problem{"the resource is empty"};
  if (!starts_like_png(png)) return Problem{"the resource is not a PNG image"};
  // Data shorter than the 29 bytes that end the header, or whose first chunk is not IHDR, is
  // refused before width and height are read at offsets 16 and 20.
  if (png.size() < header_end ||
      !std::ranges::equal(png.subspan(header_type_at, header_type.size()), header_type)) {
    return Problem{"the PNG image has no image header"};
  }
  const std::uint32_t width = big_endian(png.subspan(16, 4));
  const std::uint32_t height = big_endian(png.subspan(20, 4));
  if (width == 0 || height == 0) return Problem{"the PNG image has no pixels"};
  return std::pair{width, height};
}

// The images of an icon group: a six-byte header (reserved 0, type 1, count)
// and a 16-byte entry per image whose last two fields are the image's length
// and offset. Only PNG images are taken.
std::variant<std::vector<Bytes>, Problem> icon_group_images(Bytes group) {
  constexpr std::size_t header = 6;
  constexpr std::size_t entry = 16;
  if (group.size() < header || little_endian(group, 2) != 0 ||
      little_endian(group.subspan(2), 2) != 1) {
    return Problem{"the resource is not a PNG image"};
  }
  const std::size_t count = little_endian(group.subspan(4), 2);
  // All entries must fit after the header: three images need at least 6 + 3 × 16 = 54 bytes.
  if (count == 0 || group.size() < header + count * entry) {
    return Problem{"the icon group holds no images"};
  }
  std::vector<Bytes> images;
  for (std::size_t i = 0; i < count; ++i) {
    const Bytes fields = group.subspan(header + i * entry, entry);
    const std::size_t length = little_endian(fields.subspan(8), 4);
    const std::size_t offset = little_endian(fields.subspan(12), 4);
    // Written as two comparisons so that offset plus length cannot overflow; an image may end
    // exactly at the group's end.
    if (offset > group.size() || length > group.size() - offset) {
      return Problem{"an image of the icon group lies outside it"};
    }
    images.push_back(group.subspan(offset, length));
  }
  return images;
}

bool is_icon_group(Bytes bytes) {
  return bytes.size() >= 4 && bytes[0] == 0 && bytes[1] == 0 && bytes[2] == 1 && bytes[3] == 0;
}

}  // namespace

std::optional<host::Icon> load_window_icon(std::span<const std::span<const std::uint8_t>> resources,
                                           const std::function<void(const std::string&)>& warn) {
  const auto fail = [&](Problem problem) {
    warn("failed to load the default window icon from the application icon resource: " +
         std::string(problem));
    return std::nullopt;
  };
  host::Icon icon;
  std::set<std::pair<std::uint32_t, std::uint32_t>> sizes;
  for (const Bytes resource : resources) {
    std::vector<Bytes> images{resource};
    if (is_icon_group(resource)) {
      auto group = icon_group_images(resource);
      if (const Problem* problem = std::get_if<Problem>(&group)) return fail(*problem);
      images = std::get<std::vector<Bytes>>(std::move(group));
    }
    for (const Bytes png : images) {
      const auto size = png_size(png);
      if (const Problem* problem = std::get_if<Problem>(&size)) return fail(*problem);
      // sizes spans all resources, so a later image of a size already seen is still checked but
      // not copied.
      if (sizes.insert(std::get<0>(size)).second) icon.pngs.emplace_back(png.begin(), png.end());
    }
  }
  // Reached only when resources is empty, since the first image of any resource that passes has a
  // size not yet seen and is kept.
  if (icon.pngs.empty()) return fail("the resource is empty");
  return icon;
}

}  // namespace vqn_app_lib::config
