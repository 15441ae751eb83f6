// application/x-www-form-urlencoded: the query format of HTML forms.
#include <url/url.h>

#include <algorithm>

#include "percent_encoding.h"
#include "strictly_split.h"
#include "utf8.h"

namespace url {

namespace {

// The "+" becomes a space before percent-decoding, so an encoded "%2B" still decodes to "+".
std::string decode_form_component(std::string_view bytes) {
  std::string with_spaces(bytes);
  std::ranges::replace(with_spaces, '+', ' ');
  return utf8_decode_without_bom(percent_decode(with_spaces));
}

void append_form_component(std::string& output, std::string_view text) {
  for (const char c : utf8_decode_without_bom(text)) {
    // Spaces become "+" rather than "%20"; every other byte goes through the form set.
    if (c == ' ') {
      output.push_back('+');
    } else {
      append_percent_encoded(output, static_cast<unsigned char>(c), EncodeSet::form_urlencoded);
    }
  }
}

}  // namespace

std::vector<std::pair<std::string, std::string>> parse_form_urlencoded(std::string_view input) {
  std::vector<std::pair<std::string, std::string>> output;
  for (const std::string_view sequence : strictly_split(input, '&')) {
    // Empty sequences, such as the one between "&&", yield no pair.
    if (sequence.empty()) continue;
    const std::size_t equals = sequence.find('=');
    const std::string_view name = sequence.substr(0, equals);
    // A sequence without "=" is all name with an empty value, so "a" gives ("a", "").
    const std::string_view value =
        equals == std::string_view::npos ? std::string_view() : sequence.substr(equals + 1);
    output.emplace_back(decode_form_component(name), decode_form_component(value));
  }
  return output;
}

std::string serialize_form_urlencoded(
    const std::vector<std::pair<std::string, std::string>>& tuples) {
  std::string output;
  for (const auto& [name, value] : tuples) {
    if (!output.empty()) output.push_back('&');
    append_form_component(output, name);
    // The "=" is written even for an empty value, so ("a", "") serializes as "a=".
    output.push_back('=');
    append_form_component(output, value);
  }
  return output;
}

}  // namespace url
