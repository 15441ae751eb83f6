// Runs the web-platform-tests URL data, and our own cases in the same
// format, through the parser.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "case_files.h"

namespace {

using nlohmann::json;

// Keys a parsing case may carry besides the URL attributes. "relativeTo"
// tells browsers which document base URLs a failure also holds for; the
// parser is always called here with the case's own base.
const std::set<std::string> kCaseKeys = {"input", "base", "comment", "failure", "relativeTo",
                                         "searchParams"};

std::string describe(const json& test_case) {
  return "input " + test_case.at("input").dump() + " base " + test_case.value("base", json()).dump();
}

void check_parsing_case(const json& test_case) {
  SCOPED_TRACE(describe(test_case));
  std::optional<url::Url> base;
  if (!test_case.value("base", json()).is_null()) {
    base = url::Url::parse(test_case["base"].get<std::string>());
    ASSERT_TRUE(base) << "the base does not parse";
  }
  const auto parsed =
      url::Url::parse(test_case.at("input").get<std::string>(), base ? &*base : nullptr);
  if (test_case.value("failure", false)) {
    EXPECT_FALSE(parsed) << "parsed as " << parsed->href();
    return;
  }
  ASSERT_TRUE(parsed) << "fails to parse";
  const json attributes = url_test::url_attributes(*parsed);
  for (const auto& [key, expected] : test_case.items()) {
    if (attributes.contains(key)) {
      EXPECT_EQ(attributes[key], expected) << key;
    } else if (key == "searchParams") {
      const std::string query = parsed->query().value_or("");
      EXPECT_EQ(url::serialize_form_urlencoded(url::parse_form_urlencoded(query)), expected)
          << key;
    } else {
      EXPECT_TRUE(kCaseKeys.contains(key)) << "unknown key " << key;
    }
  }
}

class UrlCaseFile : public testing::TestWithParam<std::string> {};

TEST_P(UrlCaseFile, EveryCaseParsesToItsAttributesOrFails) {
  const json cases = url_test::load_case_file(GetParam());
  ASSERT_TRUE(cases.is_array());
  for (const json& test_case : cases) {
    if (!test_case.is_string()) check_parsing_case(test_case);  // strings are comments
  }
}

INSTANTIATE_TEST_SUITE_P(Files, UrlCaseFile,
                         testing::Values("wpt/urltestdata.json", "own-cases.json"),
                         [](const auto& info) {
                           return info.param == "own-cases.json" ? "Own" : "Wpt";
                         });

void check_to_ascii_case(const json& test_case) {
  SCOPED_TRACE("input " + test_case.at("input").dump());
  const auto parsed = url::Url::parse("https://" + test_case["input"].get<std::string>() + "/x");
  if (test_case.at("output").is_null()) {
    EXPECT_FALSE(parsed) << "parsed as " << parsed->href();
    return;
  }
  const std::string output = test_case["output"];
  ASSERT_TRUE(parsed) << "fails to parse";
  EXPECT_EQ(parsed->host(), output);
  EXPECT_EQ(parsed->hostname(), output);
  EXPECT_EQ(parsed->pathname(), "/x");
  EXPECT_EQ(parsed->href(), "https://" + output + "/x");
}

// A host becomes its ASCII form inside a URL, or the URL fails to parse.
TEST(WptToAscii, EveryHostBecomesItsAsciiFormOrFails) {
  const json cases = url_test::load_case_file("wpt/toascii.json");
  ASSERT_TRUE(cases.is_array());
  for (const json& test_case : cases) {
    if (!test_case.is_string()) check_to_ascii_case(test_case);
  }
}

void check_percent_encoding_case(const json& test_case) {
  SCOPED_TRACE("input " + test_case.at("input").dump());
  const std::string input = test_case["input"];
  const std::string output = test_case.at("output").at("utf-8");
  const auto parsed = url::Url::parse("https://doesnotmatter.invalid/?" + input + "#" + input);
  ASSERT_TRUE(parsed) << "fails to parse";
  EXPECT_EQ(parsed->search(), "?" + output);
  EXPECT_EQ(parsed->hash(), "#" + output);
}

// Query and fragment of a URL are percent-encoded as UTF-8. The cases' other
// encodings concern documents in legacy encodings, which this parser never
// reads: it always encodes as UTF-8.
TEST(WptPercentEncoding, QueryAndFragmentAreEncodedAsUtf8) {
  const json cases = url_test::load_case_file("wpt/percent-encoding.json");
  ASSERT_TRUE(cases.is_array());
  for (const json& test_case : cases) {
    if (!test_case.is_string()) check_percent_encoding_case(test_case);
  }
}

}  // namespace
