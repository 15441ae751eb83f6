// Setting a fragment: the text is percent-encoded as the fragment state does.
#include <gtest/gtest.h>
#include <url/url.h>

#include <string>
#include <vector>

namespace {

struct FragmentCase {
  std::string url;
  std::string fragment;
  std::string href;
};

TEST(SetFragment, EncodesWithTheFragmentSetAndReplacesTheOldFragment) {
  // The new fragment replaces the old one. Spaces, quotes, angle brackets and backticks are
  // percent-encoded, while # / ? stay literal. Invalid bytes become replacement characters, and
  // tabs and newlines are stripped. An empty text leaves a bare # instead of removing the
  // fragment.
  const std::vector<FragmentCase> cases = {
      {"app://localhost/index.html", "pair?url=https%3A%2F%2Fx.example&code=1",
       "app://localhost/index.html#pair?url=https%3A%2F%2Fx.example&code=1"},
      {"app://localhost/index.html#pair?x", "switch", "app://localhost/index.html#switch"},
      {"https://h/?q", "a b\"<>`", "https://h/?q#a%20b%22%3C%3E%60"},
      {"https://h/", "x#y/?", "https://h/#x#y/?"},
      {"https://h/", "\xC3\xBC", "https://h/#%C3%BC"},
      {"https://h/", "\xFF", "https://h/#%EF%BF%BD"},
      {"https://h/", "\ta\n\r", "https://h/#a"},
      {"https://h/#old", "", "https://h/#"},
      {"sc:opaque", "f", "sc:opaque#f"},
  };
  for (const auto& c : cases) {
    auto url = url::Url::parse(c.url);
    ASSERT_TRUE(url) << c.url;
    url->set_fragment(c.fragment);
    EXPECT_EQ(url->href(), c.href) << c.url << " " << c.fragment;
    // Reparsing the href must give back the same fragment, so setting and parsing encode alike.
    const auto reparsed = url::Url::parse(url->href());
    ASSERT_TRUE(reparsed) << url->href();
    EXPECT_EQ(reparsed->fragment(), url->fragment()) << url->href();
  }
}

}  // namespace
