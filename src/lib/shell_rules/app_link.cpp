/*
 * Turns an app link into the text the start page reads from its fragment, builds the start page's
 * address under the app origin, and takes the first URL out of a deep-link event's JSON payload.
 */
#include "lib/shell_rules/app_link.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

#include <nlohmann/json.hpp>

#include "host/schemes.h"

namespace vqn_app_lib::shell_rules {

std::string link_text(const url::Url& link) {
  if (link.has_host() && link.hostname() == "pair") {
    // A "pair" link with no query still gives "pair?".
    return "pair?" + link.query().value_or("");
  }
  return "switch";
}

std::string start_address() { return std::string(host::app_origin) + "/index.html"; }

url::Url start_page_address(std::string_view link_text) {
  // start_address joins host::app_origin and "/index.html".
  auto address = url::Url::parse(start_address());
  if (!address) {
    // A constant that does not parse is a broken build, not a runtime case.
    std::fputs("static URL\n", stderr);
    std::abort();
  }
  address->set_fragment(link_text);
  return *address;
}

std::optional<url::Url> first_app_link(std::string_view payload) {
  // With no callback and exceptions off, invalid JSON yields a discarded value, which is not an
  // array and so gives none.
  const auto json = nlohmann::json::parse(payload, nullptr, false);
  if (!json.is_array()) return std::nullopt;
  std::optional<url::Url> first;
  for (const auto& text : json) {
    // One entry that is not a string or not a valid URL rejects the whole payload, even after a
    // good first entry.
    if (!text.is_string()) return std::nullopt;
    auto link = url::Url::parse(text.get_ref<const std::string&>());
    if (!link) return std::nullopt;
    if (!first) first = std::move(link);
  }
  return first;
}

}  // namespace vqn_app_lib::shell_rules
