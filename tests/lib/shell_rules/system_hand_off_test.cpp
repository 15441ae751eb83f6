#include "lib/shell_rules/navigation.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "parsed_url.h"

namespace vqn_app_lib::shell_rules {
namespace {

using Strings = std::vector<std::string>;

// A file: address is judged by what the desktop knows of its file: a folder
// or a file that is only viewed opens; anything else, or nothing found, not.
TEST(HandToSystem, OwnSchemesAndLocalFilesThatCouldRunGoNowhere) {
  const host::FileKind text{.regular = true, .types = {{"text/plain", true}}};
  const host::FileKind package{.regular = true,
                               .types = {{"application/vnd.debian.binary-package", false}}};
  const host::FileKind folder{.folder = true};
  const struct {
    const char* target;
    std::optional<host::FileKind> kind;
    bool handed;
  } cases[] = {
      {"mailto:someone@example.com", std::nullopt, true},
      {"https://elsewhere.example/", std::nullopt, true},
      {"vqn://switch", std::nullopt, true},
      {"file:///home/user/notes.txt", text, true},
      {"file:///home/user/Dokumente", folder, true},
      {"file:///home/user/update.deb", package, false},
      {"FILE://localhost/home/user/update.deb", package, false},
      {"file:///home/user/missing.txt", std::nullopt, false},
      {"app://localhost/index.html#pair?code=1", std::nullopt, false},
      {"APP://localhost/", std::nullopt, false},
      {"ipc://localhost/remember_installation", std::nullopt, false},
  };
  for (const auto& c : cases) {
    Strings opened;
    Strings examined;
    hand_to_system(parsed(c.target),
                   {.open = [&](const url::Url& a) { opened.push_back(a.href()); },
                    .file_kind =
                        [&](const url::Url& a) {
                          examined.push_back(a.href());
                          return c.kind;
                        }});
    EXPECT_EQ(opened, c.handed ? Strings{parsed(c.target).href()} : Strings{}) << c.target;
    // Only a file: address is looked at on the system.
    EXPECT_EQ(examined.size(), parsed(c.target).scheme() == "file" ? 1U : 0U) << c.target;
  }
}

}  // namespace
}  // namespace vqn_app_lib::shell_rules
