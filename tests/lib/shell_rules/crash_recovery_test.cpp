#include "lib/shell_rules/crash_recovery.h"

#include <gtest/gtest.h>

#include <vector>

namespace vqn_app_lib::shell_rules {
namespace {

using std::chrono::milliseconds;

struct End {
  milliseconds at;  // since the first end
  bool recovered;
};

// Ends of the page in turn: a recovery holds for the quiet period from its
// own time; ends inside it neither recover nor prolong it.
TEST(CrashRecovery, RecoversOncePerQuietPeriod) {
  const std::vector<End> ends = {
      {milliseconds(0), true},      {milliseconds(200), false},    {milliseconds(9'999), false},
      {milliseconds(10'000), true}, {milliseconds(10'001), false}, {milliseconds(25'000), true},
  };
  CrashRecovery recovery;
  const CrashRecovery::Clock::time_point start{std::chrono::hours(1)};
  for (const End& end : ends) {
    EXPECT_EQ(recovery.recover_at(start + end.at), end.recovered) << end.at.count() << " ms";
  }
}

}  // namespace
}  // namespace vqn_app_lib::shell_rules
