// Parsing cases in the format of the web-platform tests' urltestdata.json:
// an input, a base (or null), and either "failure": true or the expected
// URL attributes.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace url_test {

// Reads and parses a case file below tests/url/ (or an absolute path);
// throws when it cannot be read or is not JSON, which fails the test that
// asked for it.
nlohmann::json load_case_file(const std::string& path);

// The case's input and base, for messages.
std::string describe_case(const nlohmann::json& test_case);

// Parses the case's input against its base and lists every way the result
// differs from the case: one text per attribute, or an unexpected failure or
// success. Empty when the parser agrees with the case.
std::vector<std::string> differences_from_case(const nlohmann::json& test_case);

}  // namespace url_test
