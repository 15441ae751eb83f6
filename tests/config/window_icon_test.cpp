/*
 * Feeds load_window_icon resources made from icon files of the source tree or from bytes built
 * here, and checks the widths and bytes of the icon it returns and the warnings it reports. load
 * turns the byte vectors into spans and writes each warning as one line, so an empty stream means
 * no warning.
 */
#include "config/window_icon.h"

#include <gtest/gtest.h>

#include <sstream>

#include "source_files.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

std::optional<host::Icon> load(const std::vector<Bytes>& files, std::ostream& warnings) {
  // The spans point into files, which lives until load_window_icon returns.
  std::vector<std::span<const std::uint8_t>> resources(files.begin(), files.end());
  return vqn_app_lib::config::load_window_icon(
      resources, [&](const std::string& warning) { warnings << warning << '\n'; });
}

std::vector<std::uint32_t> widths(const host::Icon& icon) {
  std::vector<std::uint32_t> result;
  for (const auto& png : icon.pngs) result.push_back(config_tests::png_width(png));
  return result;
}

Bytes icon_file(const char* name) {
  return config_tests::read_bytes(config_tests::source_path(std::string("icons/") + name));
}

TEST(WindowIcon, TakesEveryImageOfTheIconGroupAndEveryFurtherSize) {
  std::ostringstream warnings;
  const auto icon =
      load({icon_file("icon.ico"), icon_file("128x128.png"), icon_file("32x32.png")}, warnings);
  ASSERT_TRUE(icon);
  // The six images of icon.ico come first, then 128x128.png; no second 32 appears, so the 32x32
  // file, whose width is already present, adds no image.
  EXPECT_EQ(widths(*icon), (std::vector<std::uint32_t>{16, 24, 32, 48, 64, 256, 128}));
  EXPECT_EQ(icon->pngs[6], icon_file("128x128.png"));
  EXPECT_EQ(warnings.str(), "");
}

TEST(WindowIcon, TakesAPngAsItIs) {
  std::ostringstream warnings;
  const auto icon = load({icon_file("128x128@2x.png")}, warnings);
  ASSERT_TRUE(icon);
  EXPECT_EQ(icon->pngs, std::vector<Bytes>{icon_file("128x128@2x.png")});
  EXPECT_EQ(warnings.str(), "");
}

struct BrokenCase {
  const char* name;
  Bytes resource;
  const char* problem;
};

void PrintTo(const BrokenCase& c, std::ostream* out) { *out << c.name; }

class BrokenWindowIcon : public testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenWindowIcon, GivesNoIconAndAWarning) {
  std::ostringstream warnings;
  // A broken file spoils the icon even after a good one.
  EXPECT_FALSE(load({icon_file("32x32.png"), GetParam().resource}, warnings));
  // Exactly one warning line is expected: the fixed prefix followed by the case's problem.
  EXPECT_EQ(warnings.str(),
            std::string("failed to load the default window icon from the application icon "
                        "resource: ") +
                GetParam().problem + "\n");
}

// 29 bytes, with the width as the last of offsets 16 to 19, where png_width reads it, and the
// height at offset 23.
Bytes png_with_header(std::uint8_t width, std::uint8_t height) {
  return {0x89, 'P', 'N', 'G', '\r',  '\n', 0x1a, '\n', 0,      0, 0, 13, 'I', 'H', 'D',
          'R',  0,   0,   0,   width, 0,    0,    0,    height, 8, 6, 0,  0,   0};
}

// An icon group of one image entry pointing at `offset` with `length`, then `image`.
Bytes icon_group(std::uint32_t length, std::uint32_t offset, const Bytes& image) {
  // 14 fixed bytes, then length and offset as four bytes each, least significant first, so the
  // appended image starts at offset 22.
  Bytes group{0, 0, 1, 0, 1, 0, 32, 32, 0, 0, 1, 0, 32, 0};
  for (std::uint32_t value : {length, offset}) {
    for (int shift = 0; shift < 32; shift += 8) group.push_back((value >> shift) & 0xff);
  }
  group.insert(group.end(), image.begin(), image.end());
  return group;
}

// In GroupImageOutside the image is 29 bytes at offset 22 and ends at 51, while the entry claims
// offset 23 and length 29, ending at 52, one byte past the group. In GroupOfBitmaps the entry
// covers the four appended bytes exactly, and they lack the PNG signature.
INSTANTIATE_TEST_SUITE_P(
    Resources, BrokenWindowIcon,
    testing::Values(
        BrokenCase{"Empty", {}, "the resource is empty"},
        BrokenCase{
            "Gif", {'G', 'I', 'F', '8', '9', 'a', 0, 0, 0, 0}, "the resource is not a PNG image"},
        BrokenCase{"SignatureOnly",
                   {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'},
                   "the PNG image has no image header"},
        BrokenCase{"NoWidth", png_with_header(0, 32), "the PNG image has no pixels"},
        BrokenCase{"NoHeight", png_with_header(32, 0), "the PNG image has no pixels"},
        BrokenCase{"GroupWithoutImages", {0, 0, 1, 0, 0, 0}, "the icon group holds no images"},
        BrokenCase{"GroupImageOutside", icon_group(29, 23, png_with_header(32, 32)),
                   "an image of the icon group lies outside it"},
        BrokenCase{"GroupOfBitmaps", icon_group(4, 22, {40, 0, 0, 0}),
                   "the resource is not a PNG image"}));

}  // namespace
