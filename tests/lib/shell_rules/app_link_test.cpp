#include "lib/shell_rules/app_link.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "parsed_url.h"

namespace vqn_app_lib::shell_rules {
namespace {

TEST(LinkText, PairLinksCarryTheirQueryEverythingElseSwitches) {
  const struct {
    const char* link;
    const char* text;
  } cases[] = {
      {"vqn://pair?url=vqn.example.com&code=0a1b", "pair?url=vqn.example.com&code=0a1b"},
      {"vqn://pair", "pair?"},
      {"vqn://pair?", "pair?"},
      {"vqn://user:secret@pair:8080/some/path?code=1#fragment", "pair?code=1"},
      {"vqn://switch", "switch"},
      {"vqn:pair?code=1", "switch"},
      {"vqn://PAIR?code=1", "switch"},
      {"vqn://Pair?code=1", "switch"},
      {"vqn://pairing?code=1", "switch"},
      {"vqn://pair.example?code=1", "switch"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(link_text(parsed(c.link)), c.text) << c.link;
  }
}

TEST(StartPageAddress, CarriesTheLinkTextAsFragment) {
  EXPECT_EQ(start_page_address("switch").href(), "app://localhost/index.html#switch");
  EXPECT_EQ(start_page_address("pair?url=https://vqn.example&code=ab").href(),
            "app://localhost/index.html#pair?url=https://vqn.example&code=ab");
}

TEST(StartPageAddress, EncodesWhatAFragmentMayNotHoldAsIs) {
  EXPECT_EQ(start_page_address("pair?url=a b&x=\"<>`").href(),
            "app://localhost/index.html#pair?url=a%20b&x=%22%3C%3E%60");
}

TEST(FirstAppLink, TakesTheFirstOfAListOfValidUrls) {
  const struct {
    const char* payload;
    std::optional<std::string> link;
  } cases[] = {
      {R"(["vqn://switch"])", "vqn://switch"},
      {R"(["vqn://pair?code=1", "vqn://switch"])", "vqn://pair?code=1"},
      {R"(["https://vqn.example/"])", "https://vqn.example/"},
      {R"([])", std::nullopt},
      {R"("vqn://switch")", std::nullopt},
      {R"({"url":"vqn://switch"})", std::nullopt},
      {R"(null)", std::nullopt},
      {R"([42])", std::nullopt},
      {R"(["no url"])", std::nullopt},
      {R"(["vqn://switch", "no url"])", std::nullopt},
      {R"(["vqn://switch",])", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) {
    const auto link = first_app_link(c.payload);
    EXPECT_EQ(link ? std::optional(link->href()) : std::nullopt, c.link) << c.payload;
  }
}

}  // namespace
}  // namespace vqn_app_lib::shell_rules
