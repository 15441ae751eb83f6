/*
 * Tests decide_new_window, which rules on a request to open a new window, against a store that
 * holds one address. Only pages under that address stay in the web view. Other targets are
 * refused, and they are passed to the open callback only when the request came with a user
 * gesture. The program's own app and ipc schemes are the exception and go to nobody.
 */
#include "lib/shell_rules/navigation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "store_fixture.h"

namespace vqn_app_lib::shell_rules {
namespace {

class NewWindowTest : public StoreFixture {
 protected:
  NewWindowTest() { use_list({"https://a.example/app"}); }
};

// A script without a user's gesture reaches its installation's pages, never the system.
TEST_F(NewWindowTest, OnlyPagesOfStoredInstallationsStayInTheWebView) {
  const struct {
    const char* target;
    bool allowed;
  } cases[] = {
      {"https://a.example/app/report", true},
      {"https://elsewhere.example/", false},
      {"vqn://switch", false},
      {"mailto:someone@example.com", false},
  };
  for (const bool gesture : {true, false}) {
    for (const auto& c : cases) {
      std::vector<std::string> opened;
      const bool allowed =
          decide_new_window(parsed(c.target), gesture, store(),
                            [&](const url::Url& address) { opened.push_back(address.href()); });
      EXPECT_EQ(allowed, c.allowed) << c.target;
      // The expected list is empty when the window is allowed or there was no gesture; otherwise
      // it holds exactly the href of the parsed target.
      EXPECT_EQ(opened, c.allowed || !gesture ? std::vector<std::string>{}
                                              : std::vector<std::string>{parsed(c.target).href()})
          << c.target << " gesture " << gesture;
    }
  }
}

// The program's own pages and bridge mean nothing outside it.
TEST_F(NewWindowTest, OwnSchemesAreDeniedAndHandedToNobody) {
  for (const char* target :
       {"app://localhost/index.html#pair?code=1", "ipc://localhost/installations"}) {
    std::vector<std::string> opened;
    // Even with a gesture, these two schemes are refused without calling the callback.
    EXPECT_FALSE(
        decide_new_window(parsed(target), /*user_gesture=*/true, store(),
                          [&](const url::Url& address) { opened.push_back(address.href()); }))
        << target;
    EXPECT_EQ(opened, std::vector<std::string>{}) << target;
  }
}

}  // namespace
}  // namespace vqn_app_lib::shell_rules
