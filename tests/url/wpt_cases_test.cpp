// Runs the web-platform-tests URL data, and our own cases in the same
// format, through the parser.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <url/url.h>

#include <string>

#include "url_cases.h"

namespace {

using nlohmann::json;
using testing::IsEmpty;

class UrlCaseFile : public testing::TestWithParam<std::string> {};

TEST_P(UrlCaseFile, EveryCaseParsesToItsAttributesOrFails) {
  const json cases = url_test::load_case_file(GetParam());
  ASSERT_TRUE(cases.is_array());
  for (const json& test_case : cases) {
    if (test_case.is_string()) continue;  // a comment
    EXPECT_THAT(url_test::differences_from_case(test_case), IsEmpty())
        << url_test::describe_case(test_case);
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
