/*
 * Checks two deep-link rules. desktop_schemes reads the desktop URL schemes from an optional JSON
 * settings text. launch_link picks a link out of the program's launch arguments.
 */
#include "deep_link_rules.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace host::detail {
namespace {

using ::testing::ElementsAre;
using ::testing::Optional;

TEST(DesktopSchemes, ReadsTheDesktopSchemesOfTheSettings) {
  // Only desktop.schemes is read, and the mobile settings are ignored. Invalid JSON, a missing or
  // wrongly typed field, or any non-string entry gives no list at all. An empty array, by
  // contrast, is a valid empty list.
  EXPECT_THAT(
      desktop_schemes(
          R"({"desktop":{"schemes":["vqn"]},"mobile":[{"appLink":false,"scheme":["vqn"]}]})"),
      Optional(ElementsAre("vqn")));
  EXPECT_THAT(desktop_schemes(R"({"desktop":{"schemes":[]}})"), Optional(ElementsAre()));
  for (const char* broken :
       {"", "[]", "{}", R"({"desktop":[]})", R"({"desktop":{"schemes":"vqn"}})",
        R"({"desktop":{"schemes":["vqn",1]}})"}) {
    EXPECT_EQ(desktop_schemes(broken), std::nullopt) << broken;
  }
  EXPECT_EQ(desktop_schemes(std::nullopt), std::nullopt);
}

TEST(LaunchLink, IsTheOneArgumentAfterTheProgramWhenItIsALinkOfAScheme) {
  const std::vector<std::string> schemes{"vqn"};
  struct Case {
    std::vector<std::string> arguments;
    std::optional<std::string> link;
  };
  const Case cases[] = {
      {{"/usr/bin/vqn-app", "vqn://pair?url=https%3A%2F%2Fa.example&code=1"},
       "vqn://pair?url=https%3A%2F%2Fa.example&code=1"},
      {{"/usr/bin/vqn-app", "VQN://switch"}, "vqn://switch"},
      {{"/usr/bin/vqn-app"}, std::nullopt},
      {{"/usr/bin/vqn-app", "vqn://switch", "more"}, std::nullopt},
      {{"/usr/bin/vqn-app", "https://a.example"}, std::nullopt},
      {{"/usr/bin/vqn-app", "vqnx://switch"}, std::nullopt},
      {{"/usr/bin/vqn-app", "not a link"}, std::nullopt},
      {{}, std::nullopt},
  };
  for (const Case& c : cases) {
    // A link counts only when it is the single argument after the program and its scheme is in the
    // list. The scheme is compared without case, and the returned href has it in lower case.
    std::optional<url::Url> link = launch_link(c.arguments, schemes);
    EXPECT_EQ(link ? std::optional(link->href()) : std::nullopt, c.link)
        << (c.arguments.size() > 1 ? c.arguments[1] : "");
  }
}

}  // namespace
}  // namespace host::detail
