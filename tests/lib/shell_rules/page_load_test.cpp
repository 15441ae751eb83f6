/*
 * Checks wants_page_script. Only a page under a stored installation's address gets the page
 * script; the program's own app page and a page with the same path on another origin do not.
 */
#include "lib/shell_rules/navigation.h"

#include <gtest/gtest.h>

#include "store_fixture.h"

namespace vqn_app_lib::shell_rules {
namespace {

class PageLoadTest : public StoreFixture {
 protected:
  PageLoadTest() { use_list({"https://a.example/app"}); }
};

TEST_F(PageLoadTest, OnlyPagesOfStoredInstallationsGetThePageScript) {
  EXPECT_TRUE(wants_page_script(store(), parsed("https://a.example/app/home")));
  EXPECT_FALSE(wants_page_script(store(), parsed("app://localhost/index.html")));
  EXPECT_FALSE(wants_page_script(store(), parsed("https://elsewhere.example/app")));
}

}  // namespace
}  // namespace vqn_app_lib::shell_rules
