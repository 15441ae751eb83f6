#include "xdg_environment.h"

#include <gtest/gtest.h>

#include <map>

namespace host::detail {
namespace {

using Corrections = std::vector<std::pair<std::string, std::optional<std::string>>>;

Corrections corrections_of(const std::map<std::string, std::string>& environment) {
  return xdg_corrections([&](const char* name) -> const char* {
    auto found = environment.find(name);
    return found == environment.end() ? nullptr : found->second.c_str();
  });
}

TEST(XdgCorrections, DropRelativeFoldersAndListEntries) {
  struct Case {
    std::map<std::string, std::string> environment;
    Corrections expected;
  };
  const Case cases[] = {
      {{}, {}},
      {{{"XDG_DATA_HOME", "/home/me/data"},
        {"XDG_CONFIG_HOME", ""},
        {"XDG_DATA_DIRS", "/usr/local/share:/usr/share"},
        {"XDG_CONFIG_DIRS", ""}},
       {}},
      {{{"XDG_DATA_HOME", "data"},
        {"XDG_CONFIG_HOME", "./config"},
        {"XDG_CACHE_HOME", "~/cache"},
        {"XDG_STATE_HOME", "/state"},
        {"XDG_RUNTIME_DIR", "run"}},
       {{"XDG_DATA_HOME", std::nullopt},
        {"XDG_CONFIG_HOME", std::nullopt},
        {"XDG_CACHE_HOME", std::nullopt},
        {"XDG_RUNTIME_DIR", std::nullopt}}},
      {{{"XDG_DATA_DIRS", "share:/usr/share::rel/x:/opt/share"}, {"XDG_CONFIG_DIRS", "xdg:etc"}},
       {{"XDG_DATA_DIRS", "/usr/share:/opt/share"}, {"XDG_CONFIG_DIRS", std::nullopt}}},
  };
  for (const Case& c : cases) EXPECT_EQ(corrections_of(c.environment), c.expected);
}

}  // namespace
}  // namespace host::detail
