// Infra's "strictly split": the pieces between delimiters, empty ones kept.
#pragma once

#include <string_view>
#include <vector>

namespace url {

// "a..b" on "." gives "a", "", "b"; the empty input gives one empty piece.
std::vector<std::string_view> strictly_split(std::string_view input, char delimiter);

}  // namespace url
