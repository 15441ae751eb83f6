/*
 * Runs one parsing case in the web-platform format. differences_from_case parses the case's base,
 * then parses the input against it. It then checks either the expected failure or each listed
 * attribute against what the parsed URL reports. load_case_file and describe_case supply the JSON
 * and the message text. A key that is neither an attribute, searchParams nor a known case key is
 * reported as a difference, so a misspelt expectation cannot pass silently.
 */
#include "url_cases.h"

#include <url/url.h>
#include <fstream>
#include <optional>
#include <set>
#include <stdexcept>

namespace url_test {

namespace {

using nlohmann::json;

// Keys a case may carry besides the URL attributes. "relativeTo" tells
// browsers which document base URLs a failure also holds for; here the
// parser is always given the case's own base.
const std::set<std::string> case_keys = {"input",   "base",       "comment",
                                         "failure", "relativeTo", "searchParams"};

// Attributes as the URL API names them. A URL without a port gives an empty string.
json url_attributes(const url::Url& url) {
  return {
      {"href", url.href()},         {"origin", url.origin().serialize()},
      {"protocol", url.protocol()}, {"username", url.username()},
      {"password", url.password()}, {"host", url.host()},
      {"hostname", url.hostname()}, {"port", url.port() ? std::to_string(*url.port()) : ""},
      {"pathname", url.pathname()}, {"search", url.search()},
      {"hash", url.hash()},
  };
}

// URLSearchParams of the URL, serialised.
std::string search_params(const url::Url& url) {
  // A URL with no query yields no pairs. Parsing and then serialising normalises the query the way
  // URLSearchParams shows it.
  return url::serialize_form_urlencoded(url::parse_form_urlencoded(url.query().value_or("")));
}

}  // namespace

json load_case_file(const std::string& path) {
  // Paths starting with '/' are used as given. Others are joined to VQN_URL_CASES_DIR, whose
  // literal is concatenated with "/" before path is appended.
  const std::string full_path = path.starts_with('/') ? path : VQN_URL_CASES_DIR "/" + path;
  std::ifstream file(full_path, std::ios::binary);
  if (!file) throw std::runtime_error("cannot read " + full_path);
  return json::parse(file);
}

std::string describe_case(const json& test_case) {
  // value with a null default means a case without a base prints null instead of throwing.
  return "input " + test_case.at("input").dump() + " base " +
         test_case.value("base", json()).dump();
}

std::vector<std::string> differences_from_case(const json& test_case) {
  std::optional<url::Url> base;
  // A missing or null base means the input is parsed as absolute. A base that fails to parse is
  // reported as the only difference.
  if (!test_case.value("base", json()).is_null()) {
    base = url::Url::parse(test_case["base"].get<std::string>());
    if (!base) return {"the base does not parse"};
  }
  const auto parsed =
      url::Url::parse(test_case.at("input").get<std::string>(), base ? &*base : nullptr);
  // For failure cases no attributes are compared; only whether the parse failed matters.
  if (test_case.value("failure", false)) {
    if (parsed) return {"parses as " + parsed->href() + " but should fail"};
    return {};
  }
  if (!parsed) return {"fails to parse"};
  const json attributes = url_attributes(*parsed);
  std::vector<std::string> differences;
  // Only the keys the case lists are compared, so a case may check just some of the attributes.
  for (const auto& [key, expected] : test_case.items()) {
    json actual;
    if (attributes.contains(key)) {
      actual = attributes[key];
    } else if (key == "searchParams") {
      actual = search_params(*parsed);
    } else {
      // Known keys such as input, base and comment are skipped without complaint.
      if (!case_keys.contains(key)) differences.push_back("unknown key " + key);
      continue;
    }
    // JSON values compare by type and content, so a port expected as "8080" matches the string
    // port, not the number 8080.
    if (actual != expected) {
      differences.push_back(key + " is " + actual.dump() + ", expected " + expected.dump());
    }
  }
  return differences;
}

}  // namespace url_test
