/*
 * Checks read_bridge_call, which turns a request from the page into a command name and a JSON
 * argument object. The method must be POST, the command is the percent-decoded path without its
 * leading slash, and the body must parse as a JSON object.
 */
#include "bridge_call.h"

#include <gtest/gtest.h>

namespace host::detail {
namespace {

TEST(BridgeCall, ReadsTheDecodedCommandAndTheArgumentObject) {
  Result<BridgeCall> call =
      read_bridge_call("POST", "/plugin%3Aopener%7Copen_url", R"({"url":"https://a.example"})");
  ASSERT_TRUE(call) << call.error().message;
  EXPECT_EQ(call.value().command, "plugin:opener|open_url");
  EXPECT_EQ(call.value().args, nlohmann::json({{"url", "https://a.example"}}));
}

TEST(BridgeCall, RefusesMalformedCalls) {
  struct Case {
    const char* method;
    const char* path;
    const char* body;
    const char* error;
  };
  // A bare slash counts as no command, and so does a bad escape, whether both hex digits are wrong
  // or only the second. An empty body, an array or cut-off JSON all fail the object check, with
  // the command named.
  const Case cases[] = {
      {"GET", "/app_info", "{}", "malformed bridge call: method GET instead of POST"},
      {"POST", "/", "{}", "malformed bridge call: no command"},
      {"POST", "/app%zzinfo", "{}", "malformed bridge call: no command"},
      {"POST", "/app%4zinfo", "{}", "malformed bridge call: no command"},
      {"POST", "/app_info", "",
       "malformed bridge call: the arguments of app_info are not a JSON object"},
      {"POST", "/app_info", "[1]",
       "malformed bridge call: the arguments of app_info are not a JSON object"},
      {"POST", "/app_info",
       "{\"url\":", "malformed bridge call: the arguments of app_info are not a JSON object"},
  };
  for (const Case& c : cases) {
    Result<BridgeCall> call = read_bridge_call(c.method, c.path, c.body);
    ASSERT_FALSE(call) << c.path << " " << c.body;
    EXPECT_EQ(call.error().message, c.error);
  }
}

}  // namespace
}  // namespace host::detail
