/*
 * Tests that view_item maps exactly seven menu ids, and that perform_view_item turns each item
 * into the right operations on a host::Window backed by a FakeWindowEngine. The fixture makes a
 * fresh engine, window and Zoom for each test, so the engine's calls and zooms vectors hold only
 * that test's actions, in order. The same Zoom is passed to every perform call within a test,
 * which lets repeated zoom steps build on one another.
 */
#include "menu/view_item.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "fake_window_engine.h"

namespace vqn_app_lib::menu {
namespace {

using Strings = std::vector<std::string>;

TEST(ViewItem, KnowsExactlyTheSevenIds) {
  const struct {
    const char* id;
    std::optional<ViewItem> item;
  } cases[] = {
      {"back", ViewItem::back},
      {"forward", ViewItem::forward},
      {"reload", ViewItem::reload},
      {"zoom-in", ViewItem::zoom_in},
      {"zoom-out", ViewItem::zoom_out},
      {"zoom-reset", ViewItem::zoom_reset},
      {"fullscreen", ViewItem::fullscreen},
      {"Back", std::nullopt},
      {"zoom_in", std::nullopt},
      {"reload ", std::nullopt},
      {"switch", std::nullopt},
      {"update", std::nullopt},
      {"", std::nullopt},
  };
  // The streamed id names the failing row. Near misses in case, in separator and with a trailing
  // space all map to nullopt, so matching is exact.
  for (const auto& c : cases) EXPECT_EQ(view_item(c.id), c.item) << c.id;
}

class PerformViewItemTest : public ::testing::Test {
 protected:
  void perform(ViewItem item) { perform_view_item(item, zoom_, window_); }

  std::shared_ptr<host::FakeWindowEngine> engine_ = std::make_shared<host::FakeWindowEngine>();
  host::Window window_{"main", engine_};
  // This Zoom is shared by every perform call of one test, so each step starts from the factor the
  // last one stored.
  Zoom zoom_;
};

TEST_F(PerformViewItemTest, HistoryAndReloadGoToTheWebView) {
  perform(ViewItem::back);
  perform(ViewItem::forward);
  perform(ViewItem::reload);
  EXPECT_EQ(engine_->calls, (Strings{"eval history.back()", "eval history.forward()", "reload"}));
}

TEST_F(PerformViewItemTest, ZoomItemsSendTheStoredFactor) {
  perform(ViewItem::zoom_in);
  perform(ViewItem::zoom_in);
  perform(ViewItem::zoom_reset);
  perform(ViewItem::zoom_out);
  // Here 1.1 plus 0.1 keeps its binary rounding error, and the test expects exactly that value.
  // Reset sends 1.0, and the following out step goes from 1.0 to 0.9.
  EXPECT_EQ(engine_->zooms, (std::vector<double>{1.1, 1.2000000000000002, 1.0, 0.9}));
  EXPECT_EQ(*zoom_.lock(), 0.9);
}

TEST_F(PerformViewItemTest, ZoomKeepsItsFactorWhenTheWebViewRefusesIt) {
  engine_->fail = true;
  perform(ViewItem::zoom_in);
  // With fail set, set_zoom returns an error, yet the stored factor is still 1.1. The Zoom is
  // updated whatever the engine answers.
  EXPECT_EQ(*zoom_.lock(), 1.1);
}

TEST_F(PerformViewItemTest, FullscreenTwiceReturnsToTheWindow) {
  perform(ViewItem::fullscreen);
  perform(ViewItem::fullscreen);
  EXPECT_EQ(engine_->calls, (Strings{"fullscreen on", "fullscreen off"}));
}

TEST_F(PerformViewItemTest, UnreadableFullscreenStateCountsAsWindowed) {
  // is_fullscreen then returns an error. The toggle treats that as windowed and switches
  // fullscreen on.
  engine_->fullscreen = std::nullopt;
  perform(ViewItem::fullscreen);
  EXPECT_EQ(engine_->calls, Strings{"fullscreen on"});
}

}  // namespace
}  // namespace vqn_app_lib::menu
