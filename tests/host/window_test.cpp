#include "host/window.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "fake_window_engine.h"

namespace host {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(Window, OnTheOwnerThreadOperationsRunAtOnceAndReportTheirOutcome) {
  auto engine = std::make_shared<FakeWindowEngine>();
  const Window window("main", engine);

  EXPECT_TRUE(window.webview().reload());
  engine->fail = true;
  Status failed = window.set_focus();
  ASSERT_FALSE(failed);
  EXPECT_EQ(failed.error().message, "engine failed");
  EXPECT_THAT(engine->calls, ElementsAre("reload", "focus"));
}

TEST(Window, ElsewhereOperationsArePostedAndOnlyReportThat) {
  auto engine = std::make_shared<FakeWindowEngine>();
  engine->owner_thread = false;
  engine->fail = true;
  const Window window("main", engine);

  Cookie cookie;
  cookie.name = "vqn_app";
  cookie.value = "windows/0.1.0";
  cookie.domain = "a.example";
  EXPECT_TRUE(window.webview().set_cookie(cookie));
  EXPECT_TRUE(window.unminimize());
  EXPECT_TRUE(window.webview().navigate(*url::Url::parse("app://localhost/index.html#switch")));
  EXPECT_THAT(engine->calls, IsEmpty());

  engine->run_posted();
  EXPECT_THAT(engine->calls, ElementsAre("cookie vqn_app=windows/0.1.0 for a.example", "unminimize",
                                         "navigate app://localhost/index.html#switch"));
}

}  // namespace
}  // namespace host
