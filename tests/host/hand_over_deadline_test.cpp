/*
 * Checks HandOverDeadline, which ends the whole process with exit code zero unless it is disarmed
 * before its time runs out.
 */
#include "hand_over_deadline.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>

namespace host::detail {
namespace {

using std::chrono::milliseconds;

class HandOverDeadlineDeathTest : public ::testing::Test {
 protected:
  // The threadsafe style re-executes the test binary for each death test instead of only forking,
  // which gtest advises when threads may be running.
  HandOverDeadlineDeathTest() { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

TEST_F(HandOverDeadlineDeathTest, EndsAHandOverThatNeverReturnsWithExitCodeZero) {
  // The wait never completes, so only the deadline can end the child process.
  EXPECT_EXIT(
      {
        HandOverDeadline deadline(milliseconds(10));
        std::promise<void>().get_future().wait();
      },
      ::testing::ExitedWithCode(0), "");
}

TEST_F(HandOverDeadlineDeathTest, DisarmedDeadlineLetsTheProcessGoOn) {
  // Disarming twice is allowed, and afterwards the process exits with its own code.
  EXPECT_EXIT(
      {
        HandOverDeadline deadline(std::chrono::hours(1));
        deadline.disarm();
        deadline.disarm();
        std::exit(7);
      },
      ::testing::ExitedWithCode(7), "");
}

}  // namespace
}  // namespace host::detail
