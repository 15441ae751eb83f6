/*
 * Checks three helpers of the asset packer on literal inputs: the policy digest of a byte string,
 * the bodies of inline script elements in an HTML text, and the order in which script paths are
 * listed. Each parameterised case carries a name that PrintTo writes, so a failure names the case
 * and not its bytes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pack-assets/csp_digest.h"
#include "pack-assets/inline_scripts.h"
#include "pack-assets/script_order.h"

namespace {

using Texts = std::vector<std::string>;

std::string digest_of(std::string_view text) {
  // Views the text's characters as bytes without copying, so the digest covers exactly text.size()
  // bytes and no terminating zero.
  return tools::csp_digest({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

TEST(CspDigest, IsTheBase64OfTheSha256InPolicySourceForm) {
  EXPECT_EQ(digest_of(""), "'sha256-47DEQpj8HBSa+/TImW+5JCeuQeRkm5NMpJWZG3hSuFU='");
  EXPECT_EQ(digest_of("abc"), "'sha256-ungWv48Bz+pBQUDeXa4iI7ADYaOWF3qctBD/YfIAFa0='");
  // 53 = 8 characters for the opening quote and sha256- prefix, 44 base64 characters for the
  // 32-byte hash, and the closing quote.
  EXPECT_EQ(digest_of("abc").size(), 53U);
}

struct InlineCase {
  const char* name;
  const char* html;
  Texts scripts;
};

void PrintTo(const InlineCase& c, std::ostream* out) { *out << c.name; }

class InlineScripts : public testing::TestWithParam<InlineCase> {};

TEST_P(InlineScripts, AreTheScriptElementsWithoutSrc) {
  EXPECT_EQ(tools::inline_scripts(GetParam().html), GetParam().scripts) << GetParam().html;
}

// The cases expect the element name to match in any case but only as a whole, so <scripts> is
// skipped; only an attribute named exactly src makes a script a file, so data-src still leaves it
// inline; and an unclosed script runs to the end of the text.
INSTANTIATE_TEST_SUITE_P(
    Pages, InlineScripts,
    testing::Values(
        InlineCase{"NoScript", "<p>Kein Skript</p>", {}},
        InlineCase{"ScriptFile", "<script type=\"module\" src=\"app.js\"></script>", {}},
        InlineCase{"UpperCaseScriptFile", "<SCRIPT Src='x.js'></SCRIPT>", {}},
        InlineCase{"Inline", "<script>a();</script>", {"a();"}},
        InlineCase{"OtherAttributeEndingInSrc",
                   "<script data-src=\"x\">\n  b();\n</script>",
                   {"\n  b();\n"}},
        InlineCase{"InDocumentOrder",
                   "<Script>one</Script><p>…</p><script src=x.js></script><script>two</script>",
                   {"one", "two"}},
        InlineCase{"OtherElement", "<scripts>no element of ours</scripts>", {}},
        InlineCase{"Unclosed", "<script>unclosed", {"unclosed"}}));

struct OrderCase {
  const char* name;
  Texts paths;
  Texts ordered;
};

void PrintTo(const OrderCase& c, std::ostream* out) { *out << c.name; }

class ScriptOrder : public testing::TestWithParam<OrderCase> {};

TEST_P(ScriptOrder, PutsThePagesModulesFirstThenThePathOrder) {
  EXPECT_EQ(tools::script_order(GetParam().paths), GetParam().ordered);
}

// The cases expect /links.js, /app.js and /links.test.js first, in that fixed order, whenever
// present and whatever the input order, and every other path after them in ascending order.
INSTANTIATE_TEST_SUITE_P(
    Folders, ScriptOrder,
    testing::Values(OrderCase{"PagesModules",
                              {"/app.js", "/links.js", "/links.test.js"},
                              {"/links.js", "/app.js", "/links.test.js"}},
                    OrderCase{"OthersAfterThem",
                              {"/zeta.js", "/links.test.js", "/alpha.js", "/app.js", "/links.js"},
                              {"/links.js", "/app.js", "/links.test.js", "/alpha.js", "/zeta.js"}},
                    OrderCase{"SomeModulesMissing",
                              {"/links.test.js", "/app.js"},
                              {"/app.js", "/links.test.js"}},
                    OrderCase{"OnlyOthers", {"/b.js", "/a.js"}, {"/a.js", "/b.js"}},
                    OrderCase{"NoScripts", {}, {}}));

}  // namespace
