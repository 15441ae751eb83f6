// App links (links of the scheme vqn): what they ask the start page to do, and where the
// start page is.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "url/url.h"

namespace vqn_app_lib::shell_rules {

// "pair?" followed by the link's query (possibly empty) when the host is
// exactly "pair", byte for byte; "switch" for any other link.
std::string link_text(const url::Url& link);

// The start page's address: the embedded index.html under the app scheme.
std::string start_address();

// The start page's address with the link text as its fragment, encoded as a
// fragment must be.
url::Url start_page_address(std::string_view link_text);

// The app link of a "deep-link://new-url" event: the first URL of its payload.
// None when the payload is no JSON list of valid URL texts, or an empty one.
std::optional<url::Url> first_app_link(std::string_view payload);

}  // namespace vqn_app_lib::shell_rules
