#include <gtest/gtest.h>

#include "host/context.h"

namespace {

struct ValidCase {
  const char* text;
  host::SemVer expected;
};

void PrintTo(const ValidCase& c, std::ostream* out) { *out << c.text; }

class SemVerValid : public testing::TestWithParam<ValidCase> {};

TEST_P(SemVerValid, ParsesIntoPartsAndWritesTheSameText) {
  const auto& [text, expected] = GetParam();
  const auto version = host::SemVer::parse(text);
  ASSERT_TRUE(version) << text;
  EXPECT_EQ(*version, expected);
  EXPECT_EQ(version->to_string(), text);
}

INSTANTIATE_TEST_SUITE_P(
    Versions, SemVerValid,
    testing::Values(
        ValidCase{"0.1.0", {0, 1, 0, {}, {}}},
        ValidCase{"1.2.0-beta.2", {1, 2, 0, {"beta", "2"}, {}}},
        ValidCase{"1.0.0-0.3.7", {1, 0, 0, {"0", "3", "7"}, {}}},
        ValidCase{"1.0.0-x-y-z.--", {1, 0, 0, {"x-y-z", "--"}, {}}},
        ValidCase{"1.0.0-alpha+001", {1, 0, 0, {"alpha"}, {"001"}}},
        ValidCase{"1.0.0+21AF26D3----117B344092BD", {1, 0, 0, {}, {"21AF26D3----117B344092BD"}}},
        ValidCase{"1.0.0-beta-1+exp.sha.5114f85", {1, 0, 0, {"beta-1"}, {"exp", "sha", "5114f85"}}},
        ValidCase{"10.20.30", {10, 20, 30, {}, {}}},
        ValidCase{"18446744073709551615.0.0", {18446744073709551615ULL, 0, 0, {}, {}}}));

class SemVerInvalid : public testing::TestWithParam<const char*> {};

TEST_P(SemVerInvalid, IsRefused) { EXPECT_FALSE(host::SemVer::parse(GetParam())) << GetParam(); }

INSTANTIATE_TEST_SUITE_P(Texts, SemVerInvalid,
                         testing::Values("", "1", "1.2", "1.2.3.4", "v1.2.3", " 1.2.3", "1.2.3 ",
                                         "01.2.3", "1.02.3", "1.2.03", "-1.2.3", "1.a.3", "1..3",
                                         "1.2.3-", "1.2.3+", "1.2.3-+b", "1.2.3-01",
                                         "1.2.3-alpha..1", "1.2.3-alpha.", "1.2.3-al_pha",
                                         "1.2.3+build..1", "1.2.3+b+c", "1.2.3-beta!",
                                         "18446744073709551616.0.0"));

}  // namespace
