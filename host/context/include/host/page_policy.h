// The Content-Security-Policy header text of an HTML page served from the
// embedded files.
#pragma once

#include <string>
#include <vector>

#include "host/context.h"

namespace host {

// Sources a served page adds to one directive: nonces ("'nonce-…'") of the
// placeholders replaced in the page, then digests ("'sha256-…'").
struct AddedSources {
  std::vector<std::string> nonces;
  std::vector<std::string> digests;
};

// The configured policy, with the page's script sources added to
// "script-src" and its style sources to "style-src". A directive that gets
// any source is created when missing and gains "'self'" unless present.
// Directives are written sorted by name, each "name sources", joined by "; ".
std::string policy_for_page(const ContentSecurityPolicy& configured, const AddedSources& scripts,
                            const AddedSources& styles = {});

}  // namespace host
