/*
 * Checks host::GlobPattern, which compiles a shell-style pattern once and then matches whole
 * labels with case sensitivity. The parameterised suites supply a pattern, a label and the
 * expected result. PrintTo makes gtest show a failing case as pattern ~ label.
 */
#include <gtest/gtest.h>

#include "host/context.h"

namespace {

struct MatchCase {
  const char* pattern;
  const char* label;
  bool matches;
};

void PrintTo(const MatchCase& c, std::ostream* out) {
  *out << '"' << c.pattern << "\" ~ \"" << c.label << '"';
}

class GlobMatch : public testing::TestWithParam<MatchCase> {};

TEST_P(GlobMatch, DecidesLikeAShellGlob) {
  // Matching covers the whole label, so a pattern never matches just a prefix or a suffix.
  const auto& [pattern, label, matches] = GetParam();
  const auto compiled = host::GlobPattern::compile(pattern);
  ASSERT_TRUE(compiled) << pattern;
  EXPECT_EQ(compiled->matches(label), matches) << pattern << " vs " << label;
}

INSTANTIATE_TEST_SUITE_P(
    PlainLabel, GlobMatch,
    testing::Values(MatchCase{"main", "main", true}, MatchCase{"main", "Main", false},
                    MatchCase{"main", "main2", false}, MatchCase{"main", "mai", false},
                    MatchCase{"main", "xmain", false}, MatchCase{"main", "", false}));

// A star matches any run, even an empty one, and a question mark matches exactly one character.
// Brackets take sets, ranges and "!" for negation. A "]" first in a set, a "-" at either end, a
// "]" outside any set and a "*" inside brackets are all literal.
INSTANTIATE_TEST_SUITE_P(
    Wildcards, GlobMatch,
    testing::Values(MatchCase{"*", "", true}, MatchCase{"*", "any-label", true},
                    MatchCase{"m*n", "main", true}, MatchCase{"m*n", "mainx", false},
                    MatchCase{"*a*b", "xxaxxb", true}, MatchCase{"*a*b", "xxbxxa", false},
                    MatchCase{"a**", "a", true}, MatchCase{"?ain", "main", true},
                    MatchCase{"?ain", "ain", false}, MatchCase{"[mp]ain", "pain", true},
                    MatchCase{"[mp]ain", "rain", false}, MatchCase{"[!m]ain", "main", false},
                    MatchCase{"[!m]ain", "rain", true}, MatchCase{"win[0-9]", "win7", true},
                    MatchCase{"win[0-9]", "winx", false}, MatchCase{"[]]", "]", true},
                    MatchCase{"[-a]", "-", true}, MatchCase{"[a-]", "-", true},
                    MatchCase{"a]", "a]", true}, MatchCase{"*[*]", "x*", true},
                    MatchCase{"*[*]", "xy", false}));

TEST(GlobPattern, KeepsItsText) { EXPECT_EQ(host::GlobPattern::compile("ma?n")->text(), "ma?n"); }

class GlobInvalid : public testing::TestWithParam<const char*> {};

TEST_P(GlobInvalid, DoesNotCompile) {
  EXPECT_FALSE(host::GlobPattern::compile(GetParam())) << GetParam();
}

// An unclosed bracket, an empty set with or without negation, and a reversed range all fail to
// compile.
INSTANTIATE_TEST_SUITE_P(Patterns, GlobInvalid,
                         testing::Values("[", "main[", "[abc", "[]", "[!]", "[z-a]"));

}  // namespace
