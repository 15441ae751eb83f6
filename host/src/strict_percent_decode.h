// Strict percent-decoding of a bridge command: none for a malformed escape, which
// url::percent_decode would keep as it is.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace host::detail {

std::optional<std::string> strict_percent_decode(std::string_view text);

}  // namespace host::detail
