/*
 * Checks Invoke, the handle a command handler receives for one call from the page. It carries the
 * command name and JSON arguments, reads typed arguments and registered state, and delivers a
 * single answer through a callback. Copies share that one answer. If every copy goes away
 * unanswered, the call is rejected with a message that names the command.
 */
#include "host/invoke.h"

#include <gtest/gtest.h>

#include "fake_window_engine.h"

namespace host {
namespace {

struct Answer {
  bool ok;
  std::string body;
};

class InvokeFixture : public ::testing::Test {
 protected:
  // Each call runs against the headless app and a window named main on a fake engine, and appends
  // the callback's ok flag and body to answers.
  Invoke call(std::string command, nlohmann::json args) {
    return Invoke(app, Window("main", std::make_shared<FakeWindowEngine>()), std::move(command),
                  std::move(args), [this](bool ok, std::string body) {
                    answers.push_back({ok, std::move(body)});
                  });
  }

  AppHandle app = AppHandle::headless(AppContext{});
  std::vector<Answer> answers;
};

TEST_F(InvokeFixture, OnlyTheFirstAnswerReachesThePage) {
  {
    Invoke invoke = call("app_info", nlohmann::json::object());
    // Copies are what is tested.
    const Invoke copy = invoke;  // NOLINT(performance-unnecessary-copy-initialization)
    // The first answer wins across copies, and the later reject and resolve are dropped.
    copy.resolve(R"({"platform":"windows"})");
    invoke.reject("too late");
    invoke.resolve("null");
  }
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_TRUE(answers[0].ok);
  EXPECT_EQ(answers[0].body, R"({"platform":"windows"})");
}

TEST_F(InvokeFixture, ACallNobodyAnswersIsRejectedWhenItsLastCopyGoes) {
  std::optional<Invoke> kept;
  {
    Invoke invoke = call("remember_installation", nlohmann::json::object());
    // kept holds a copy beyond the scope, so leaving the scope does not reject the call; resetting
    // that last copy does.
    kept = invoke;
  }
  EXPECT_TRUE(answers.empty());
  kept.reset();
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_FALSE(answers[0].ok);
  EXPECT_EQ(answers[0].body, "command remember_installation ended without an answer");
}

TEST_F(InvokeFixture, ArgumentReadersNameTheArgumentAndTheCommand) {
  const Invoke invoke =
      call("set_standard_installation",
           {{"url", "https://a.example"}, {"none", nullptr}, {"number", 5}, {"list", {1}}});

  // required_string fails on a missing key, on null or on any non-string. optional_string maps a
  // missing key and null to nullopt and fails only on another type. Each error names the argument,
  // the command and the type found.
  EXPECT_EQ(invoke.required_string("url").value(), "https://a.example");
  EXPECT_EQ(invoke.required_string("missing").error().message,
            "argument `missing` of command `set_standard_installation` is missing");
  EXPECT_EQ(invoke.required_string("none").error().message,
            "argument `none` of command `set_standard_installation` has the wrong type: found "
            "null, expected a string");
  EXPECT_EQ(invoke.required_string("number").error().message,
            "argument `number` of command `set_standard_installation` has the wrong type: found a "
            "number, "
            "expected a string");

  EXPECT_EQ(invoke.optional_string("url").value(), "https://a.example");
  EXPECT_EQ(invoke.optional_string("missing").value(), std::nullopt);
  EXPECT_EQ(invoke.optional_string("none").value(), std::nullopt);
  EXPECT_EQ(
      invoke.optional_string("list").error().message,
      "argument `list` of command `set_standard_installation` has the wrong type: found an array, "
      "expected a string or null");
}

TEST_F(InvokeFixture, AStateThatIsNotRegisteredNamesTheArgument) {
  struct Store {};
  const Invoke invoke = call("installations", nlohmann::json::object());
  // state fails until the type is registered. After that it returns the same pointer as the app's
  // own lookup, so the invoke sees later registrations.
  EXPECT_EQ(invoke.state<Store>("store").error().message,
            "state for argument `store` of command `installations` is not registered");
  app.manage<Store>();
  EXPECT_EQ(invoke.state<Store>("store").value(), app.state<Store>());
}

}  // namespace
}  // namespace host
