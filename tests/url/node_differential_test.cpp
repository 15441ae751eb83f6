// Compares the parser with Node's URL on generated inputs. Node's answers
// are made by node/node-reference.mjs before this test runs; the inputs on
// which the two may differ are listed, with the reason, in
// node-differences.json.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "url_cases.h"

namespace {

using nlohmann::json;
using testing::IsEmpty;

using CaseKey = std::pair<std::string, std::string>;

CaseKey key_of(const json& test_case) {
  return {test_case.at("input"), test_case.at("base").dump()};
}

TEST(NodeDifferential, ParserAgreesWithNodeExceptOnListedInputs) {
  std::set<CaseKey> listed;
  for (const json& entry : url_test::load_case_file("node-differences.json")) {
    if (entry.is_string()) continue;
    EXPECT_FALSE(entry.value("reason", "").empty()) << url_test::describe_case(entry);
    listed.insert(key_of(entry));
  }
  const json reference = url_test::load_case_file(VQN_URL_NODE_REFERENCE);
  ASSERT_TRUE(reference.is_array());
  std::set<CaseKey> seen;
  for (const json& test_case : reference) {
    const auto differences = url_test::differences_from_case(test_case);
    if (listed.contains(key_of(test_case))) {
      seen.insert(key_of(test_case));
      EXPECT_FALSE(differences.empty())
          << url_test::describe_case(test_case) << " no longer differs: take it off the list";
    } else {
      EXPECT_THAT(differences, IsEmpty()) << url_test::describe_case(test_case);
    }
  }
  EXPECT_EQ(seen, listed) << "Node's reference lacks listed inputs";
}

}  // namespace
