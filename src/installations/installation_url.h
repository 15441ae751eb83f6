// Installation addresses: how a typed text becomes one, and which listed
// installation a page belongs to.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "installations/installations.h"
#include "url/url.h"

namespace vqn_app_lib::installations {

// The text without characters of the Unicode White_Space property at either end.
std::string_view trim_white_space(std::string_view text);

// The origin of an http or https address followed by its path without closing
// slashes; none for anything else.
std::optional<std::string> normalize_installation_url(std::string_view text);

// The first listed entry of the page's origin whose path is "/" or a byte-wise
// prefix of the page's path, as the list holds it. Entries that do not parse
// are passed over.
std::optional<std::string> find_installation(const Installations& installations,
                                             const url::Url& page);

}  // namespace vqn_app_lib::installations
