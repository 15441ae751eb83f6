#include "lib/shell_handlers/link_handlers.h"

#include <gtest/gtest.h>

#include "host/deep_link.h"
#include "lib/shell_handlers/menu_events.h"
#include "lib/shell_rules/pending_link.h"

namespace vqn_app_lib::shell_handlers {
namespace {

// An application without windows: links are kept for the start page and
// nothing is navigated.
class LinkHandlersTest : public ::testing::Test {
 protected:
  LinkHandlersTest() { app_.manage<shell_rules::PendingLink>(); }

  std::optional<std::string> pending() {
    return shell_rules::take_pending_link(*app_.state<shell_rules::PendingLink>());
  }

  host::AppHandle app_ = host::AppHandle::headless(host::AppContext{});
};

TEST_F(LinkHandlersTest, AnnouncedLinkIsLeftForTheStartPage) {
  handle_deep_link_event(
      app_, {host::deep_link_event, R"(["vqn://pair?url=a.example&code=ab", "vqn://switch"])"});
  EXPECT_EQ(pending(), "pair?url=a.example&code=ab");
}

TEST_F(LinkHandlersTest, UnreadableAnnouncementLeavesNothing) {
  handle_deep_link_event(app_, {host::deep_link_event, R"(["vqn://switch", "no url"])"});
  EXPECT_EQ(pending(), std::nullopt);
}

TEST_F(LinkHandlersTest, MenuItemSwitchLeavesSwitch) {
  handle_menu_event(app_, {"switch"});
  EXPECT_EQ(pending(), "switch");
}

}  // namespace
}  // namespace vqn_app_lib::shell_handlers
