#include "host/page_policy.h"

#include <gtest/gtest.h>

namespace {

struct PolicyCase {
  const char* name;
  host::ContentSecurityPolicy configured;
  host::AddedSources scripts;
  host::AddedSources styles;
  const char* expected;
};

void PrintTo(const PolicyCase& c, std::ostream* out) { *out << c.name; }

class PagePolicy : public testing::TestWithParam<PolicyCase> {};

TEST_P(PagePolicy, AddsThePagesSources) {
  const auto& c = GetParam();
  EXPECT_EQ(host::policy_for_page(c.configured, c.scripts, c.styles), c.expected);
}

const host::ContentSecurityPolicy start_page_policy{{"connect-src", "ipc: http://ipc.localhost"},
                                                    {"default-src", "'self'"},
                                                    {"img-src", "'self' data:"},
                                                    {"style-src", "'self'"}};

INSTANTIATE_TEST_SUITE_P(
    Cases, PagePolicy,
    testing::Values(
        PolicyCase{
            "DigestsCreateScriptSrcWithSelf",
            start_page_policy,
            {{}, {"'sha256-1'", "'sha256-2'"}},
            {},
            "connect-src ipc: http://ipc.localhost; default-src 'self'; img-src 'self' data:; "
            "script-src 'self' 'sha256-1' 'sha256-2'; style-src 'self'"},
        PolicyCase{
            "NothingToAddLeavesThePolicy",
            start_page_policy,
            {},
            {},
            "connect-src ipc: http://ipc.localhost; default-src 'self'; img-src 'self' data:; "
            "style-src 'self'"},
        PolicyCase{"NoncesComeBeforeDigests",
                   {{"script-src", "'self'"}},
                   {{"'nonce-7'"}, {"'sha256-1'"}},
                   {},
                   "script-src 'self' 'nonce-7' 'sha256-1'"},
        PolicyCase{"SelfIsAddedAfterConfiguredSources",
                   {{"script-src", "https://cdn.example"}},
                   {{}, {"'sha256-1'"}},
                   {},
                   "script-src https://cdn.example 'self' 'sha256-1'"},
        PolicyCase{"SelfInsideAnotherSourceDoesNotCount",
                   {{"script-src", "'self'-like"}},
                   {{}, {"'sha256-1'"}},
                   {},
                   "script-src 'self'-like 'self' 'sha256-1'"},
        PolicyCase{"StyleSourcesGoToStyleSrc",
                   {{"style-src", "'self'"}},
                   {},
                   {{}, {"'sha256-s'"}},
                   "style-src 'self' 'sha256-s'"}));

}  // namespace
