// application/x-www-form-urlencoded: the query format pairing links use.
#include <gtest/gtest.h>
#include <url/url.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

struct ParseCase {
  std::string input;
  Pairs pairs;
};

// Empty pieces between & are dropped, and only the first = splits a pair. + means space and is
// decoded before percent escapes, so %2B stays a literal plus. Invalid escapes such as %zz or a
// trailing % are kept as text, bytes that are not valid UTF-8 are replaced, and repeated names
// keep both pairs in order.
TEST(FormUrlencoded, ParsesNameValuePairsInOrder) {
  const std::vector<ParseCase> cases = {
      {"", {}},
      {"url=https%3A%2F%2Fx.example%2F&code=AB12",
       {{"url", "https://x.example/"}, {"code", "AB12"}}},
      {"a&&b=", {{"a", ""}, {"b", ""}}},
      {"a=b=c", {{"a", "b=c"}}},
      {"=x&y", {{"", "x"}, {"y", ""}}},
      {"a+b=c+d%2B", {{"a b", "c d+"}}},
      {"%61%zz=%E2%82%AC%", {{"a%zz", "\xE2\x82\xAC%"}}},
      {"x=%FF&y=%C3", {{"x", "\xEF\xBF\xBD"}, {"y", "\xEF\xBF\xBD"}}},
      {"a=1&a=2", {{"a", "1"}, {"a", "2"}}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(url::parse_form_urlencoded(c.input), c.pairs) << c.input;
  }
}

struct SerializeCase {
  Pairs pairs;
  std::string text;
};

// Space becomes +, and *, -, . and _ stay as they are, while ~, !, ', (, ) and + are
// percent-encoded. Each case also parses back to its pairs, so the two functions invert each other
// on these inputs.
TEST(FormUrlencoded, SerialisesWithPlusForSpaceAndPercentEncodesTheRest) {
  const std::vector<SerializeCase> cases = {
      {{}, ""},
      {{{"a b", "c&d=e"}}, "a+b=c%26d%3De"},
      {{{"\xC3\xBC", "*-._~!'()+"}}, "%C3%BC=*-._%7E%21%27%28%29%2B"},
      {{{"", ""}, {"x", "1"}}, "=&x=1"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(url::serialize_form_urlencoded(c.pairs), c.text) << c.text;
    EXPECT_EQ(url::parse_form_urlencoded(c.text), c.pairs) << c.text;
  }
}

}  // namespace
