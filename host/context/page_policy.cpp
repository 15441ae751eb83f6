/*
 * Builds a page's Content-Security-Policy text. The configured directives are copied into an
 * ordered map, the page's script and style sources are merged in, and the directives are then
 * written out in name order.
 */
#include "host/page_policy.h"

#include <map>
#include <sstream>

namespace host {
namespace {

// Compares whole whitespace-separated words, so "'self'" counts only as a source of its own, not
// inside a longer one.
bool has_source(const std::string& sources, std::string_view wanted) {
  std::istringstream words(sources);
  std::string word;
  while (words >> word) {
    if (word == wanted) {
      return true;
    }
  }
  return false;
}

void append(std::string& sources, const std::string& source) {
  if (!sources.empty()) {
    sources += ' ';
  }
  sources += source;
}

void add_sources(std::map<std::string, std::string>& policy, const std::string& directive,
                 const AddedSources& added) {
  if (added.nonces.empty() && added.digests.empty()) {
    return;
  }
  // Example: with no configured script-src and one nonce 'nonce-x', this creates the entry, which
  // becomes "script-src 'self' 'nonce-x'".
  auto& sources = policy[directive];
  if (!has_source(sources, "'self'")) {
    append(sources, "'self'");
  }
  for (const auto& nonce : added.nonces) {
    append(sources, nonce);
  }
  for (const auto& digest : added.digests) {
    append(sources, digest);
  }
}

}  // namespace

std::string policy_for_page(const ContentSecurityPolicy& configured, const AddedSources& scripts,
                            const AddedSources& styles) {
  std::map<std::string, std::string> policy(configured.begin(), configured.end());
  add_sources(policy, "script-src", scripts);
  add_sources(policy, "style-src", styles);

  std::string text;
  for (const auto& [directive, sources] : policy) {
    if (!text.empty()) {
      text += "; ";
    }
    text += directive;
    // A directive configured with an empty source list is written by name alone.
    if (!sources.empty()) {
      text += ' ' + sources;
    }
  }
  return text;
}

}  // namespace host
