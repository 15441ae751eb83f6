/*
 * Reads the allowed link schemes from the "deep-link" settings JSON and accepts a start's argument
 * as a link only when it is a URL of one of those schemes; any malformed part gives no result
 * instead of an error.
 */
#include "deep_link_rules.h"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace host::detail {

std::optional<std::vector<std::string>> desktop_schemes(
    std::optional<std::string_view> settings_json) {
  if (!settings_json) return std::nullopt;
  // Parsing without exceptions turns bad JSON into a discarded value, which is no object and so
  // fails the next check.
  const nlohmann::json settings = nlohmann::json::parse(*settings_json, nullptr, false);
  if (!settings.is_object() || !settings.contains("desktop")) return std::nullopt;
  const nlohmann::json& desktop = settings["desktop"];
  if (!desktop.is_object() || !desktop.contains("schemes") || !desktop["schemes"].is_array())
    return std::nullopt;
  std::vector<std::string> schemes;
  for (const nlohmann::json& scheme : desktop["schemes"]) {
    // One non-string entry rejects the whole list, not just that entry.
    if (!scheme.is_string()) return std::nullopt;
    schemes.push_back(scheme.get<std::string>());
  }
  return schemes;
}

std::optional<url::Url> launch_link(const std::vector<std::string>& arguments,
                                    const std::vector<std::string>& schemes) {
  // Two means the program path plus one link; a start with no argument or with two links gives
  // none.
  if (arguments.size() != 2) return std::nullopt;
  std::optional<url::Url> link = url::Url::parse(arguments[1]);
  if (!link || std::ranges::find(schemes, link->scheme()) == schemes.end()) return std::nullopt;
  return link;
}

}  // namespace host::detail
