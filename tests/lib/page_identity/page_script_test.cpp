#include "lib/page_identity/page_identity.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace vqn_app_lib::page_identity {
namespace {

std::string read_source_script() {
  std::ifstream stream(VQN_PAGE_SCRIPT_JS, std::ios::binary);
  std::ostringstream content;
  content << stream.rdbuf();
  return content.str();
}

TEST(AppInfo, IsCompactJsonInFieldOrder) {
  EXPECT_EQ(AppInfo{.version = "0.1.0"}.to_json(), R"({"platform":"windows","version":"0.1.0"})");
}

TEST(PageScript, PublishesTheAppInfoBeforeTheFileUnchanged) {
  const std::string script = read_source_script();
  ASSERT_FALSE(script.empty());
  EXPECT_EQ(
      page_script(AppInfo{.version = "1.2.3-beta.1+7"}),
      "window.__VQN_APP__ = {\"platform\":\"windows\",\"version\":\"1.2.3-beta.1+7\"};\n" + script);
}

}  // namespace
}  // namespace vqn_app_lib::page_identity
