#include "lib/commands/dispatch_command.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <future>
#include <thread>

#include "fake_window_engine.h"
#include "installations/store.h"
#include "lib/shell_rules/pending_link.h"
#include "temp_folder.h"

namespace vqn_app_lib::commands {
namespace {

using installations::Store;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

struct Answer {
  bool ok;
  std::string body;
  std::thread::id thread;  // the thread that answered
};

host::AppContext context_of_version(std::string_view version) {
  host::AppContext context;
  context.product_info.version = *host::SemVer::parse(version);
  return context;
}

// A headless application with the states the commands take, a calling
// window whose engine records what it is asked, and a store in a folder
// of its own.
class DispatchFixture : public ::testing::Test {
 protected:
  DispatchFixture() {
    app.manage<Store>(Store::load(folder.path()));
    app.manage<shell_rules::PendingLink>();
  }

  // Dispatches the call; the answer is waited for when the call was taken.
  std::optional<Answer> call(std::string command, nlohmann::json args = nlohmann::json::object()) {
    auto answered = std::make_shared<std::promise<Answer>>();
    std::future<Answer> answer = answered->get_future();
    host::Invoke invoke(app, host::Window("main", engine), std::move(command), std::move(args),
                        [answered, engine = engine](bool ok, std::string body) {
                          engine->calls.push_back("answer " + body);
                          answered->set_value({ok, std::move(body), std::this_thread::get_id()});
                        });
    if (!dispatch_command(invoke)) {
      EXPECT_EQ(answer.wait_for(std::chrono::seconds(0)), std::future_status::timeout)
          << "left calls are untouched";
      return std::nullopt;
    }
    return answer.get();
  }

  Store& store() { return *app.state<Store>(); }

  TempFolder folder;
  host::AppHandle app = host::AppHandle::headless(context_of_version("0.1.0"));
  std::shared_ptr<host::FakeWindowEngine> engine = std::make_shared<host::FakeWindowEngine>();
};

TEST_F(DispatchFixture, OnlyTheExactNamesAreTaken) {
  for (const char* name : {"App_info", "app_info ", "app_inf", "", "installation", "Installations",
                           "take_pending_links", "forget_installatio", "remember_Installation",
                           "set_standard_installatio", "plugin:app|version"}) {
    EXPECT_EQ(call(name), std::nullopt) << name;
  }
}

TEST_F(DispatchFixture, AppInfoAnswersPlatformAndVersion) {
  std::optional<Answer> answer = call("app_info");
  ASSERT_TRUE(answer && answer->ok);
  EXPECT_EQ(answer->body, R"({"platform":"windows","version":"0.1.0"})");
}

TEST_F(DispatchFixture, InstallationsOfAnEmptyStore) {
  std::optional<Answer> answer = call("installations");
  ASSERT_TRUE(answer && answer->ok);
  EXPECT_EQ(answer->body, R"({"list":[],"last":null,"standard":null})");
}

TEST_F(DispatchFixture, APendingLinkIsTakenOnce) {
  shell_rules::store_pending_link(*app.state<shell_rules::PendingLink>(), "pair?url=a&code=\"1\"");
  EXPECT_EQ(call("take_pending_link")->body, R"("pair?url=a&code=\"1\"")");
  EXPECT_EQ(call("take_pending_link")->body, "null");
}

TEST_F(DispatchFixture, ArgumentsThatCannotBeObtainedRejectAndChangeNothing) {
  ASSERT_EQ(call("remember_installation", {{"url", "https://a.example"}})->body,
            R"("https://a.example")");
  ASSERT_TRUE(call("set_standard_installation", {{"url", "https://a.example"}})->ok);
  const std::string before = store().snapshot().to_json();
  struct Case {
    const char* command;
    nlohmann::json args;
    const char* error;
  };
  const Case cases[] = {
      {"forget_installation", nlohmann::json::object(),
       "argument `url` of command `forget_installation` is missing"},
      {"forget_installation",
       {{"url", nullptr}},
       "argument `url` of command `forget_installation` has the wrong type: found null, expected a "
       "string"},
      {"set_standard_installation",
       {{"url", 5}},
       "argument `url` of command `set_standard_installation` has the wrong type: found a number, "
       "expected a "
       "string or null"},
      {"remember_installation",
       {{"address", "https://b.example"}},
       "argument `url` of command `remember_installation` is missing"},
  };
  for (const Case& c : cases) {
    std::optional<Answer> answer = call(c.command, c.args);
    ASSERT_TRUE(answer);
    EXPECT_FALSE(answer->ok) << c.command;
    EXPECT_EQ(answer->body, c.error);
  }
  EXPECT_EQ(store().snapshot().to_json(), before);
}

TEST_F(DispatchFixture, SetStandardWithoutUrlOrWithNullClearsIt) {
  call("remember_installation", {{"url", "https://a.example"}});
  for (const nlohmann::json& args : {nlohmann::json::object(), nlohmann::json{{"url", nullptr}}}) {
    call("set_standard_installation", {{"url", "https://a.example"}});
    std::optional<Answer> answer = call("set_standard_installation", args);
    ASSERT_TRUE(answer && answer->ok);
    EXPECT_EQ(answer->body, "null");
    EXPECT_EQ(store().snapshot().standard, std::nullopt) << args;
  }
}

TEST_F(DispatchFixture, RememberSetsTheCookieOfTheNormalisedAddressBeforeAnswering) {
  std::optional<Answer> answer =
      call("remember_installation", {{"url", "  https://A.Example:443/app// "}, {"extra", true}});
  ASSERT_TRUE(answer && answer->ok);
  EXPECT_EQ(answer->body, R"("https://a.example/app")");
  EXPECT_THAT(engine->calls, ElementsAre("cookie vqn_app=windows/0.1.0 for a.example",
                                         R"(answer "https://a.example/app")"));
  EXPECT_THAT(store().snapshot().list, ElementsAre("https://a.example/app"));
}

// The store's file write and the cookie must never hold up the main loop.
TEST_F(DispatchFixture, OnlyRememberAnswersFromATaskOfItsOwn) {
  const std::pair<const char*, nlohmann::json> cases[] = {
      {"app_info", nlohmann::json::object()},
      {"installations", nlohmann::json::object()},
      {"take_pending_link", nlohmann::json::object()},
      {"set_standard_installation", nlohmann::json::object()},
      {"forget_installation", {{"url", "https://a.example"}}},
      {"remember_installation", {{"url", "https://a.example"}}},
  };
  for (const auto& [command, args] : cases) {
    std::optional<Answer> answer = call(command, args);
    ASSERT_TRUE(answer && answer->ok) << command;
    const bool on_caller = answer->thread == std::this_thread::get_id();
    EXPECT_EQ(on_caller, std::string_view(command) != "remember_installation") << command;
  }
}

TEST_F(DispatchFixture, RememberingNoInstallationAddressAnswersNullWithoutCookie) {
  for (const char* text : {"ftp://a.example", "plain words"}) {
    std::optional<Answer> answer = call("remember_installation", {{"url", text}});
    ASSERT_TRUE(answer && answer->ok);
    EXPECT_EQ(answer->body, "null") << text;
  }
  EXPECT_THAT(engine->calls, ElementsAre("answer null", "answer null"));
  EXPECT_THAT(store().snapshot().list, IsEmpty());
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "installations.json"));
}

// The list's file would outgrow what the program reads back.
TEST_F(DispatchFixture, RememberingAnAddressTheFileCouldNotHoldIsRejected) {
  const std::string address = "https://a.example/" + std::string(1 << 20, 'p');
  std::optional<Answer> answer = call("remember_installation", {{"url", address}});
  ASSERT_TRUE(answer);
  EXPECT_FALSE(answer->ok);
  EXPECT_EQ(engine->calls.size(), 1u) << "no cookie";
  EXPECT_THAT(store().snapshot().list, IsEmpty());
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "installations.json"));
}

TEST_F(DispatchFixture, ForgetRemovesTheEntry) {
  call("remember_installation", {{"url", "https://a.example"}});
  std::optional<Answer> answer = call("forget_installation", {{"url", "https://a.example"}});
  ASSERT_TRUE(answer && answer->ok);
  EXPECT_EQ(answer->body, "null");
  EXPECT_THAT(store().snapshot().list, IsEmpty());
}

}  // namespace
}  // namespace vqn_app_lib::commands
