/*
 * Tests decide_navigation against a real installations store that holds one stored address.
 * navigate wraps the call, records app links and system hand-offs in two lists, and passes the
 * page set by come_from as the source. Besides the allow-or-deny answer, the tests check changes
 * to the store. Visiting a page under a stored address sets that entry as last. A handover path
 * reached from a stored page adds the target's origin and prefix to the list.
 */
#include "lib/shell_rules/navigation.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "store_fixture.h"

namespace vqn_app_lib::shell_rules {
namespace {

using Strings = std::vector<std::string>;

constexpr const char* stored_address = "https://a.example/app";

class NavigationTest : public StoreFixture {
 protected:
  // Every test starts from a list holding only stored_address, with no last entry.
  NavigationTest() { use_list({stored_address}); }

  // user_act defaults to true; passing false models a navigation the page started by itself.
  bool navigate(std::string_view target, bool user_act = true) {
    const NavigationEffects effects{
        .handle_app_link = [this](const url::Url& link) { app_links_.push_back(link.href()); },
        .open_with_system = [this](const url::Url& address) { opened_.push_back(address.href()); },
    };
    return decide_navigation(parsed(target), source_, user_act, store(), effects);
  }

  // The page the next navigation comes from.
  void come_from(std::string_view page) { source_ = parsed(page); }

  // Stays empty until come_from is called, which models a navigation made with no page shown yet.
  std::optional<url::Url> source_;
  Strings app_links_;
  Strings opened_;
};

TEST_F(NavigationTest, DecidesByScheme) {
  const struct {
    const char* target;
    bool allowed;
    Strings app_links;
    Strings opened;
  } cases[] = {
      {"https://elsewhere.example/page", true, {}, {}},
      {"http://elsewhere.example/", true, {}, {}},
      {"app://localhost/index.html#switch", true, {}, {}},
      {"about:blank", true, {}, {}},
      {"blob:https://a.example/0c3b9a52", true, {}, {}},
      {"data:text/html,hello", true, {}, {}},
      {"vqn://switch", false, {"vqn://switch"}, {}},
      {"VQN://pair?code=1", false, {"vqn://pair?code=1"}, {}},
      {"mailto:someone@example.com", false, {}, {"mailto:someone@example.com"}},
      {"tel:+49301234", false, {}, {"tel:+49301234"}},
      {"file:///etc/hosts", false, {}, {"file:///etc/hosts"}},
      {"ipc://localhost/installations", false, {}, {}},
      {"IPC://localhost/remember_installation", false, {}, {}},
  };
  for (const auto& c : cases) {
    // Cleared for each case because both lists grow across navigate calls.
    app_links_.clear();
    opened_.clear();
    EXPECT_EQ(navigate(c.target), c.allowed) << c.target;
    EXPECT_EQ(app_links_, c.app_links) << c.target;
    EXPECT_EQ(opened_, c.opened) << c.target;
  }
}

// A page's own navigation (a script, a meta refresh, a frame) answers alike,
// but hands nothing to the system.
TEST_F(NavigationTest, WithoutUserActNothingReachesTheSystem) {
  for (const char* target : {"mailto:someone@example.com", "tel:+49301234", "webcal://c.example/a",
                             "smb://host/share/run.sh", "apt:sl", "ghelp:gnome-help"}) {
    // All of these are refused and nothing reaches opened_, while a vqn link is still handled
    // inside the program.
    EXPECT_FALSE(navigate(target, false)) << target;
  }
  EXPECT_TRUE(opened_.empty());
  EXPECT_FALSE(navigate("vqn://switch", false));
  EXPECT_EQ(app_links_, Strings{"vqn://switch"});
}

TEST_F(NavigationTest, PageOfStoredInstallationBecomesLastAsTheStoredEntry) {
  // This address shares the path with the stored one but not the origin, so last stays unset. A
  // deeper page with a query and fragment under the stored address then sets last to the stored
  // entry itself, not to the visited address.
  EXPECT_TRUE(navigate("https://elsewhere.example/app/deeper"));
  EXPECT_EQ(stored().last, std::nullopt);

  EXPECT_TRUE(navigate("https://a.example/app/deeper/page?x=1#top"));
  EXPECT_EQ(stored().last, stored_address);
}

TEST_F(NavigationTest, HandoverFromStoredInstallationLearnsTargetOriginAndPrefix) {
  const struct {
    const char* target;
    const char* learned;
  } cases[] = {
      {"https://b.example/tenant/handover", "https://b.example"},
      {"https://b.example/t1/tenant/handover?from=a#x", "https://b.example/t1"},
      {"http://b.example:8080/tenant/handover", "http://b.example:8080"},
  };
  // The list is reloaded for each case. The learned entry is the part before "/tenant/handover":
  // "/t1/tenant/handover" yields the prefix "/t1", the query and fragment are dropped, and a
  // non-default port is kept. Learning never sets last.
  for (const auto& c : cases) {
    use_list({stored_address});
    come_from("https://a.example/app/home");
    EXPECT_TRUE(navigate(c.target)) << c.target;
    EXPECT_EQ(stored().list, (Strings{stored_address, c.learned})) << c.target;
    EXPECT_EQ(stored().last, std::nullopt) << c.target;
  }
}

TEST_F(NavigationTest, PathThatOnlyResemblesHandoverTakesLastUsedRule) {
  // A trailing slash, a change of letter case or a shortened segment is not the handover path.
  // Each target is therefore an ordinary page of the stored installation and sets last.
  for (const char* target :
       {"https://a.example/app/tenant/handover/", "https://a.example/app/tenant/Handover",
        "https://a.example/app/tenant/handove", "https://a.example/app"}) {
    use_list({stored_address});
    come_from("https://a.example/app/home");
    EXPECT_TRUE(navigate(target)) << target;
    EXPECT_EQ(stored().list, Strings{stored_address}) << target;
    EXPECT_EQ(stored().last, stored_address) << target;
  }
}

TEST_F(NavigationTest, HandoverIsIgnoredUnlessItComesFromAStoredPage) {
  // Without a source, or with a source under no stored address, a handover target is allowed but
  // nothing is learned.
  EXPECT_TRUE(navigate("https://b.example/tenant/handover"));  // nothing shown yet
  come_from("https://unknown.example/app/home");
  EXPECT_TRUE(navigate("https://b.example/tenant/handover"));
  EXPECT_EQ(stored().list, Strings{stored_address});
}

TEST_F(NavigationTest, HandoverToStoredInstallationLeavesLastAlone) {
  come_from("https://a.example/app/home");
  // A handover to the address already stored adds no duplicate and leaves last unset.
  EXPECT_TRUE(navigate("https://a.example/app/tenant/handover"));
  EXPECT_EQ(stored().list, Strings{stored_address});
  EXPECT_EQ(stored().last, std::nullopt);
}

}  // namespace
}  // namespace vqn_app_lib::shell_rules
