#include "second_start.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "host/deep_link.h"

namespace host::detail {
namespace {

using ::testing::ElementsAre;

AppContext context_with_scheme() {
  AppContext context;
  context.config.plugins["deep-link"] = R"({"desktop":{"schemes":["vqn"]}})";
  return context;
}

// What the running instance heard, in order: announced links and callback calls.
class SecondStartTest : public ::testing::Test {
 protected:
  void listen(const AppHandle& app) {
    app.listen(deep_link_event, [this](const Event& event) { heard_.push_back(event.payload); });
  }

  SecondStartCallback callback() {
    return [this](const AppHandle&, const std::vector<std::string>& arguments,
                  const std::string& cwd) {
      heard_.push_back("callback " + std::to_string(arguments.size()) + " " + cwd);
    };
  }

  std::vector<std::string> heard_;
};

TEST_F(SecondStartTest, TheUrlSchemeServiceAnnouncesTheLinkBeforeTheCallbackRuns) {
  AppHandle app = AppHandle::headless(context_with_scheme());
  auto links = std::make_shared<DeepLink>();
  ASSERT_TRUE(app.manage<DeepLink>(links));
  ASSERT_TRUE(links->setup(app));
  listen(app);

  receive_second_start(app, callback(), {"/usr/bin/vqn", "vqn://pair?code=1"}, "/home/a");
  receive_second_start(app, callback(), {"/usr/bin/vqn"}, "/home/b");

  EXPECT_THAT(heard_,
              ElementsAre(R"(["vqn://pair?code=1"])", "callback 2 /home/a", "callback 1 /home/b"));
}

TEST_F(SecondStartTest, WithoutAUrlSchemeServiceOnlyTheCallbackRuns) {
  AppHandle app = AppHandle::headless(context_with_scheme());
  listen(app);

  receive_second_start(app, callback(), {"/usr/bin/vqn", "vqn://switch"}, "/");

  EXPECT_THAT(heard_, ElementsAre("callback 2 /"));
}

}  // namespace
}  // namespace host::detail
