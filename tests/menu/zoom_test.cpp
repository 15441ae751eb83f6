/*
 * Checks next_zoom, the step function, and step_zoom, which stores the new factor in a Zoom and
 * hands it to a send callback. The steps helper chains next_zoom calls, so accumulated
 * floating-point drift and clamping at 0.5 and 2.0 can be compared exactly. The last test poisons
 * the Zoom's lock first and shows that step_zoom still reads and writes through it.
 */
#include "menu/zoom.h"

#include <gtest/gtest.h>

#include <vector>

#include "poison.h"

namespace vqn_app_lib::menu {
namespace {

std::vector<double> steps(double start, ZoomStep step, int count) {
  std::vector<double> factors;
  factors.reserve(static_cast<std::size_t>(count));
  double factor = start;
  // Each result feeds the next step, so rounding error accumulates just as it does with repeated
  // menu use.
  for (int i = 0; i < count; ++i) factors.push_back(factor = next_zoom(factor, step));
  return factors;
}

TEST(NextZoom, NeverChosenCountsAsOriginalSize) {
  EXPECT_EQ(next_zoom(0.0, ZoomStep::in), 1.1);
  EXPECT_EQ(next_zoom(0.0, ZoomStep::out), 0.9);
}

TEST(NextZoom, StepsKeepTheirFloatingPointErrorAndStopAtTheBounds) {
  // Seven out steps from 1.0: drift reaches 0.5000000000000001 after five. The sixth step clamps
  // to exactly 0.5, and the seventh stays there.
  EXPECT_EQ(steps(1.0, ZoomStep::out, 7),
            (std::vector<double>{0.9, 0.8, 0.7000000000000001, 0.6000000000000001,
                                 0.5000000000000001, 0.5, 0.5}));
  EXPECT_EQ(steps(1.0, ZoomStep::in, 2), (std::vector<double>{1.1, 1.2000000000000002}));
  const auto ins = steps(1.0, ZoomStep::in, 12);
  // Ten in steps reach exactly 2.0 at index 9, and later steps stay clamped at 2.0.
  EXPECT_EQ(ins[9], 2.0);
  EXPECT_EQ(ins[11], 2.0);
}

TEST(NextZoom, ResetGivesOriginalSizeFromAnywhere) {
  EXPECT_EQ(next_zoom(0.0, ZoomStep::reset), 1.0);
  EXPECT_EQ(next_zoom(1.0, ZoomStep::reset), 1.0);
  EXPECT_EQ(next_zoom(1.7, ZoomStep::reset), 1.0);
}

TEST(StepZoom, StoresAndSendsEvenAnUnchangedFactor) {
  Zoom zoom;
  std::vector<double> sent;
  const auto send = [&sent](double factor) { sent.push_back(factor); };
  step_zoom(zoom, ZoomStep::reset, send);
  step_zoom(zoom, ZoomStep::reset, send);
  step_zoom(zoom, ZoomStep::in, send);
  // Both resets send 1.0, because step_zoom sends even when the factor has not changed.
  EXPECT_EQ(sent, (std::vector<double>{1.0, 1.0, 1.1}));
  EXPECT_EQ(*zoom.lock(), 1.1);
}

TEST(StepZoom, PoisonedLockIsUsedAllTheSame) {
  Zoom zoom;
  poison(zoom);
  std::vector<double> sent;
  step_zoom(zoom, ZoomStep::out, [&sent](double factor) { sent.push_back(factor); });
  EXPECT_EQ(sent, std::vector<double>{0.9});
  EXPECT_EQ(*zoom.lock(), 0.9);
}

}  // namespace
}  // namespace vqn_app_lib::menu
