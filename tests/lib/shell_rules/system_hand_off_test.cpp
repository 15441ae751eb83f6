#include "lib/shell_rules/navigation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "parsed_url.h"

namespace vqn_app_lib::shell_rules {
namespace {

using Strings = std::vector<std::string>;

TEST(HandToSystem, OwnSchemesAndFilesTheSystemCouldRunGoNowhere) {
  const struct {
    const char* target;
    bool handed;
  } cases[] = {
      {"mailto:someone@example.com", true},
      {"https://elsewhere.example/", true},
      {"vqn://switch", true},
      {"file:///home/user/notes.txt", true},
      {"file:///home/user/setup.sh", false},
      {"FILE://localhost/home/user/setup.sh", false},
      {"app://localhost/index.html#pair?code=1", false},
      {"APP://localhost/", false},
      {"ipc://localhost/remember_installation", false},
  };
  for (const auto& c : cases) {
    Strings opened;
    Strings tested;
    hand_to_system(parsed(c.target),
                   {.open = [&](const url::Url& a) { opened.push_back(a.href()); },
                    .could_run =
                        [&](const url::Url& a) {
                          tested.push_back(a.href());
                          return a.pathname().ends_with(".sh");
                        }});
    EXPECT_EQ(opened, c.handed ? Strings{parsed(c.target).href()} : Strings{}) << c.target;
    // Only a file: address is looked at on the system.
    EXPECT_EQ(tested.size(), parsed(c.target).scheme() == "file" ? 1U : 0U) << c.target;
  }
}

}  // namespace
}  // namespace vqn_app_lib::shell_rules
