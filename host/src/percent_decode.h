// Strict percent-decoding of a bridge command: none for a malformed escape.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace host::detail {

std::optional<std::string> percent_decode(std::string_view text);

}  // namespace host::detail
