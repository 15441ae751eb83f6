/*
 * Gives URL tests their JSON cases and the attributes to compare. load_case_file joins a relative
 * path to VQN_URL_CASES_DIR, opens the file in binary mode and parses it as JSON, throwing when
 * the file cannot be opened. url_attributes gathers the URL's attributes into one JSON object.
 */
#include "case_files.h"

#include <fstream>
#include <stdexcept>

namespace url_test {

nlohmann::json load_case_file(const std::string& relative_path) {
  const std::string path = std::string(VQN_URL_CASES_DIR) + "/" + relative_path;
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("cannot read " + path);
  return nlohmann::json::parse(file);
}

// An absent port becomes an empty string, so it compares equal to the case files' empty port.
nlohmann::json url_attributes(const url::Url& url) {
  return {
      {"href", url.href()},
      {"origin", url.origin().serialize()},
      {"protocol", url.protocol()},
      {"username", url.username()},
      {"password", url.password()},
      {"host", url.host()},
      {"hostname", url.hostname()},
      {"port", url.port() ? std::to_string(*url.port()) : ""},
      {"pathname", url.pathname()},
      {"search", url.search()},
      {"hash", url.hash()},
  };
}

}  // namespace url_test
