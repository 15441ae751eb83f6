/*
 * Checks AppHandle's per-type state registry and its two ways of running work on the main thread,
 * plus the failures of AppBuilder. A headless handle needs no display, so these tests run without
 * one. build, by contrast, fails when neither the X11 nor the Wayland display variable is set.
 */
#include <glib.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "host/application.h"

namespace host {
namespace {

struct Counter {
  int value = 0;
};

TEST(StateRegistry, HoldsOneValuePerTypeForTheLifeOfTheApplication) {
  AppHandle app = AppHandle::headless(AppContext{});
  EXPECT_EQ(app.state<Counter>(), nullptr);

  // manage returns whether it stored the value. A second value for the same type is refused, and
  // the first one stays.
  EXPECT_TRUE(app.manage<Counter>(Counter{1}));
  EXPECT_FALSE(app.manage<Counter>(Counter{2}));

  ASSERT_NE(app.state<Counter>(), nullptr);
  EXPECT_EQ(app.state<Counter>()->value, 1);
  // A copy is what is tested.
  const AppHandle copy = app;  // NOLINT(performance-unnecessary-copy-initialization)
  // Copies of a handle share one registry, so both return the same object address.
  EXPECT_EQ(copy.state<Counter>(), app.state<Counter>());
}

// On the main thread, run_on_main_thread runs at once; post_to_main_loop waits
// for the loop's next turn, so whatever posts it finishes first.
TEST(AppHandle, OnlyAPostWaitsForTheMainLoopsNextTurn) {
  const AppHandle app = AppHandle::headless(AppContext{});
  std::vector<std::string> order;
  app.post_to_main_loop([&] { order.emplace_back("posted"); });
  app.run_on_main_thread([&] { order.emplace_back("at once"); });
  order.emplace_back("caller");
  // A non-blocking iteration drains the pending events, which runs the posted callback only after
  // the caller's own step.
  while (g_main_context_iteration(nullptr, FALSE) != FALSE) {
  }
  EXPECT_EQ(order, (std::vector<std::string>{"at once", "caller", "posted"}));
}

TEST(AppBuilderDeathTest, RegisteringATypeTwiceIsAProgrammingError) {
  // On the builder, a duplicate type is not a returned failure but an abort whose message contains
  // "registered twice".
  EXPECT_DEATH(AppBuilder().manage<Counter>().manage<Counter>(), "registered twice");
}

TEST(AppBuilder, BuildFailsWithoutADisplay) {
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  Result<App> app = AppBuilder().build(AppContext{});
  ASSERT_FALSE(app);
  EXPECT_EQ(app.error().message, "cannot open the display");
}

}  // namespace
}  // namespace host
