#include "config/window_icon.h"

#include <gtest/gtest.h>

#include <sstream>

#include "source_files.h"

namespace {

TEST(WindowIcon, TakesThePngOfTheResource) {
  const auto png = config_tests::read_bytes(config_tests::source_path("icons/128x128@2x.png"));
  std::ostringstream warnings;
  const auto icon = vqn_app_config::load_window_icon(png, warnings);
  ASSERT_TRUE(icon);
  EXPECT_EQ(icon->png, png);
  EXPECT_EQ(warnings.str(), "");
}

struct BrokenCase {
  const char* name;
  std::vector<std::uint8_t> resource;
  const char* problem;
};

void PrintTo(const BrokenCase& c, std::ostream* out) { *out << c.name; }

class BrokenWindowIcon : public testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenWindowIcon, GivesNoIconAndAWarning) {
  std::ostringstream warnings;
  EXPECT_FALSE(vqn_app_config::load_window_icon(GetParam().resource, warnings));
  EXPECT_EQ(warnings.str(),
            std::string("failed to load the default window icon from the application icon "
                        "resource: ") +
                GetParam().problem + "\n");
}

std::vector<std::uint8_t> png_with_header(std::uint8_t width, std::uint8_t height) {
  return {0x89, 'P', 'N', 'G', '\r',  '\n', 0x1a, '\n', 0,      0, 0, 13, 'I', 'H', 'D',
          'R',  0,   0,   0,   width, 0,    0,    0,    height, 8, 6, 0,  0,   0};
}

INSTANTIATE_TEST_SUITE_P(
    Resources, BrokenWindowIcon,
    testing::Values(BrokenCase{"Empty", {}, "the resource is empty"},
                    BrokenCase{"Gif",
                               {'G', 'I', 'F', '8', '9', 'a', 0, 0, 0, 0},
                               "the resource is not a PNG image"},
                    BrokenCase{"SignatureOnly",
                               {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'},
                               "the PNG image has no image header"},
                    BrokenCase{"NoWidth", png_with_header(0, 32), "the PNG image has no pixels"},
                    BrokenCase{"NoHeight", png_with_header(32, 0), "the PNG image has no pixels"}));

}  // namespace
