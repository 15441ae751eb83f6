#include "permission_check.h"

#include <gtest/gtest.h>

namespace host::detail {
namespace {

PermissionTable table_granting_main_local_pages(std::initializer_list<const char*> commands) {
  PermissionTable table;
  for (const char* command : commands) {
    table.allowed[command].push_back(
        CommandGrant{ExecutionContext::local, {*GlobPattern::compile("main")}, {}});
  }
  return table;
}

TEST(PermissionCheck, GrantsFitByPageAndWindowLabel) {
  const PermissionTable table =
      table_granting_main_local_pages({"plugin:window|title", "plugin:event|listen"});
  const Caller start_page{true, "main", "main"};
  const Caller installation_page{false, "main", "main"};
  const Caller other_window{true, "mainly", "mainly"};
  struct Case {
    const char* command;
    Caller caller;
    bool allowed;
  };
  const Case cases[] = {
      {"plugin:window|title", start_page, true},
      {"plugin:event|listen", start_page, true},
      {"plugin:window|title", installation_page, false},
      {"plugin:window|title", other_window, false},
      {"plugin:window|set_title", start_page, false},
      {"plugin:opener|open_url", start_page, false},
      {"plugin:dialog|message", start_page, false},
      // The app's own commands pass from local pages without a grant...
      {"remember_installation", start_page, true},
      {"remember_installation", other_window, true},
      // ...and need one from any other page.
      {"remember_installation", installation_page, false},
      {"app_info", installation_page, false},
  };
  for (const Case& c : cases) {
    Status status = check_permission(table, c.command, c.caller);
    EXPECT_EQ(status.ok(), c.allowed)
        << c.command << " local=" << c.caller.local << " " << c.caller.window_label;
    if (!status) {
      EXPECT_EQ(status.error().message,
                std::string("Command ") + c.command + " not allowed by ACL");
    }
  }
}

TEST(PermissionCheck, AWebViewPatternAlsoFitsAndARemoteGrantFitsOnlyRemotePages) {
  PermissionTable table;
  table.allowed["plugin:webview|webview_size"].push_back(
      CommandGrant{ExecutionContext::local, {}, {*GlobPattern::compile("view-*")}});
  table.allowed["app_info"].push_back(
      CommandGrant{ExecutionContext::remote, {*GlobPattern::compile("main")}, {}});

  EXPECT_TRUE(
      check_permission(table, "plugin:webview|webview_size", Caller{true, "main", "view-1"}));
  EXPECT_FALSE(
      check_permission(table, "plugin:webview|webview_size", Caller{false, "main", "view-1"}));
  EXPECT_TRUE(check_permission(table, "app_info", Caller{false, "main", "main"}));
}

}  // namespace
}  // namespace host::detail
