// The JSON case files of the URL tests and the attributes they compare.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <url/url.h>

namespace url_test {

// Reads and parses a case file below tests/url/; throws when it cannot be
// read or is not JSON, which fails the test that asked for it.
nlohmann::json load_case_file(const std::string& relative_path);

// The URL API's attributes by their names: href, origin, protocol, username,
// password, host, hostname, port, pathname, search and hash.
nlohmann::json url_attributes(const url::Url& url);

}  // namespace url_test
