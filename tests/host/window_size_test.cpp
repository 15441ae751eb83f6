#include "window_size.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace host::detail {

std::ostream& operator<<(std::ostream& out, const Size& size) {
  return out << size.width << " x " << size.height;
}
std::ostream& operator<<(std::ostream& out, const ViewSizes& sizes) {
  return out << sizes.size << " (minimum " << sizes.minimum << ")";
}

namespace {

constexpr Size main_size{1280, 860};
constexpr Size main_minimum{400, 600};
constexpr Size menu_bar{0, 25};

struct FitCase {
  std::string what;
  Size wanted;
  Size minimum;
  Size chrome;
  Size work_area;
  ViewSizes expected;
};

TEST(WindowSize, OpensAtTheWantedSizeWithinTheMinimumAndTheWorkArea) {
  const FitCase cases[] = {
      {"room enough", main_size, main_minimum, menu_bar, {1600, 1200}, {main_size, main_minimum}},
      {"the menu bar counts: exactly room enough",
       main_size,
       main_minimum,
       menu_bar,
       {1280, 885},
       {main_size, main_minimum}},
      {"1920 x 1200 at scale 2: the minimum's height gives way",
       main_size,
       main_minimum,
       menu_bar,
       {960, 600},
       {{960, 575}, {400, 575}}},
      {"a title bar drawn by the window counts too",
       main_size,
       main_minimum,
       {0, 62},
       {1280, 900},
       {{1280, 838}, main_minimum}},
      {"a smaller wish opens at the minimum",
       {200, 150},
       main_minimum,
       {0, 0},
       {1600, 1200},
       {main_minimum, main_minimum}},
      {"a larger wish is cut to the work area",
       {3000, 3000},
       main_minimum,
       {0, 0},
       {1600, 1200},
       {{1600, 1200}, main_minimum}},
      {"a screen narrower than the minimum",
       main_size,
       main_minimum,
       menu_bar,
       {320, 480},
       {{320, 455}, {320, 455}}},
      {"chrome that fills the area leaves a pixel",
       main_size,
       main_minimum,
       {0, 30},
       {800, 20},
       {{800, 1}, {400, 1}}},
  };
  for (const FitCase& c : cases) {
    EXPECT_EQ(fit_view(c.wanted, c.minimum, c.chrome, c.work_area), c.expected) << c.what;
  }
}

TEST(WindowSize, ASideThePageDidNotNameTakesTheFallback) {
  // The window that asked, made smaller by the user.
  constexpr Size opener{900, 725};
  const struct {
    std::string what;
    Size asked;
    Size expected;
  } cases[] = {
      {"the context menu: WebKit's least sides", {100, 100}, main_size},
      {"window.open without a size: the opener's sides", opener, main_size},
      {"a width alone", {500, 725}, {500, 860}},
      {"a height alone", {100, 300}, {1280, 300}},
      {"both sides, one of them just past the least", {101, 300}, {101, 300}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(asked_or(c.asked, opener, main_size), c.expected) << c.what;
  }
}

}  // namespace
}  // namespace host::detail
