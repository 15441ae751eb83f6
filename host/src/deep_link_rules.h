// How the URL-scheme service reads its settings and the program's arguments.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "url/url.h"

namespace host::detail {

// The desktop schemes of the "deep-link" settings; none when the settings
// are missing or are not of the form {"desktop":{"schemes":[...]}}.
std::optional<std::vector<std::string>> desktop_schemes(
    std::optional<std::string_view> settings_json);

// The link of a start: exactly one argument after the program path, parsing
// as a URL whose scheme is one of the schemes.
std::optional<url::Url> launch_link(const std::vector<std::string>& arguments,
                                    const std::vector<std::string>& schemes);

}  // namespace host::detail
