#include "installations/installation_url.h"

#include <gtest/gtest.h>

namespace vqn_app_lib::installations {
namespace {

struct NormalizeCase {
  const char* input;
  std::optional<std::string> expected;
};

TEST(NormalizeInstallationUrl, ReducesToOriginAndPathWithoutClosingSlashes) {
  const NormalizeCase cases[] = {
      {"  HTTPS://Example.COM:443/App//?q=1#top  ", "https://example.com/App"},
      {"https://example.com/", "https://example.com"},
      {"https://example.com", "https://example.com"},
      {"https://example.com///", "https://example.com"},
      {"http://example.com:8080/app", "http://example.com:8080/app"},
      {"http://example.com:80/app/", "http://example.com/app"},
      {"https://user:secret@example.com/app", "https://example.com/app"},
      {"https://example.com/a b/\u00e4", "https://example.com/a%20b/%C3%A4"},
      {"https://example.com/a%2fb/", "https://example.com/a%2fb"},
      {"https://b\u00fccher.example/", "https://xn--bcher-kva.example"},
      {"https://example.com/a/./b/../c/", "https://example.com/a/c"},
      {"https:\\\\example.com\\app\\", "https://example.com/app"},
      {"http://0x7f.1:8080/", "http://127.0.0.1:8080"},
      {"http://[0:0::1]/", "http://[::1]"},
      // Unicode white space around the text is not the parser's to remove.
      {"\u00a0\u3000https://example.com/app\u2028\u0085", "https://example.com/app"},
      {"example.com/app", std::nullopt},
      {"ftp://example.com/", std::nullopt},
      {"file:///home/user", std::nullopt},
      {"mailto:user@example.com", std::nullopt},
      {"vqn://pair?code=1", std::nullopt},
      {"https://", std::nullopt},
      {"", std::nullopt},
      {" \t\n\u3000", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(normalize_installation_url(c.input), c.expected) << "input: " << c.input;
  }
}

struct FindCase {
  const char* name;
  std::vector<std::string> list;
  const char* page;
  std::optional<std::string> expected;
};

TEST(FindInstallation, AnswersTheFirstEntryOfThePagesOriginWhosePathPrefixesThePage) {
  const std::vector<std::string> app_then_root{"https://a.example/app", "https://a.example"};
  const std::vector<std::string> root_then_app{"https://a.example", "https://a.example/app"};
  const FindCase cases[] = {
      {"root entry, any page",
       {"https://a.example"},
       "https://a.example/x/y?q#f",
       "https://a.example"},
      {"prefix without segment boundary",
       {"https://a.example/app"},
       "https://a.example/application",
       "https://a.example/app"},
      {"page path shorter", {"https://a.example/app"}, "https://a.example/ap", std::nullopt},
      {"path case differs", {"https://a.example/app"}, "https://a.example/App", std::nullopt},
      {"other scheme", {"https://a.example"}, "http://a.example/", std::nullopt},
      {"other port", {"https://a.example"}, "https://a.example:8443/", std::nullopt},
      {"other host", {"https://a.example"}, "https://b.example/", std::nullopt},
      {"default port spelled out",
       {"https://a.example:443/app/"},
       "https://a.example/app/x",
       "https://a.example:443/app/"},
      {"app entry first, app page", app_then_root, "https://a.example/app/x",
       "https://a.example/app"},
      {"app entry first, other page", app_then_root, "https://a.example/other",
       "https://a.example"},
      {"root entry first, app page", root_then_app, "https://a.example/app/x", "https://a.example"},
      {"entry that is no URL is passed over",
       {"a.example", "https://a.example"},
       "https://a.example/",
       "https://a.example"},
      {"blob of a root installation",
       {"https://a.example"},
       "blob:https://a.example/1234",
       "https://a.example"},
      {"blob of an installation with a path",
       {"https://a.example/app"},
       "blob:https://a.example/app/1234",
       std::nullopt},
      {"opaque page origin", {"https://a.example"}, "data:text/html,x", std::nullopt},
      {"empty list", {}, "https://a.example/", std::nullopt},
  };
  for (const auto& c : cases) {
    const auto page = url::Url::parse(c.page);
    ASSERT_TRUE(page) << c.name;
    EXPECT_EQ(find_installation(Installations{c.list, {}, {}}, *page), c.expected) << c.name;
  }
}

}  // namespace
}  // namespace vqn_app_lib::installations
