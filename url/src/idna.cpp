// Domain to ASCII: ASCII domains are lower-cased, the others go through
// UTS #46 processing.
#include <url/url.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

#include "bidi_rule.h"
#include "forbidden_code_points.h"
#include "strictly_split.h"
#include "uts46.h"

namespace url {

namespace {

// ICU's cost grows with the square of the text when labels change length,
// so a long domain is handed over in stretches of whole labels.
constexpr std::size_t stretch_bytes = 512;

// The other full stops that the mapping turns into "." (U+3002, U+FF0E, U+FF61).
constexpr std::array<std::string_view, 3> other_full_stops{"\xE3\x80\x82", "\xEF\xBC\x8E",
                                                           "\xEF\xBD\xA1"};

char ascii_lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool is_ascii(std::string_view domain) {
  return std::ranges::none_of(domain, [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

// With CheckHyphens false, a label may not begin with "xn--" once decoded
// (ICU reports it only as a hyphen error, which is dropped).
bool has_decoded_ace_prefix(std::string_view unicode_domain) {
  return std::ranges::any_of(strictly_split(unicode_domain, '.'),
                             [](std::string_view label) { return label.starts_with("xn--"); });
}

// VerifyDnsLength: labels of 1 to 63 bytes and 253 bytes in all, not
// counting an empty root label at the end.
bool has_dns_length(std::string_view domain) {
  if (domain.ends_with('.')) domain.remove_suffix(1);
  return !domain.empty() && domain.size() <= 253 &&
         std::ranges::all_of(strictly_split(domain, '.'), [](std::string_view label) {
           return !label.empty() && label.size() <= 63;
         });
}

// Mapped before the domain is cut, so that stretches end at them too. Their
// lead bytes continue no earlier character: every other code point decodes
// as before.
std::string with_ascii_full_stops(std::string_view domain) {
  std::string output;
  output.reserve(domain.size());
  for (std::size_t i = 0; i < domain.size();) {
    const auto* const stop = std::ranges::find_if(
        other_full_stops,
        [&](std::string_view full_stop) { return domain.substr(i).starts_with(full_stop); });
    if (stop != other_full_stops.end()) {
      output += '.';
      i += stop->size();
    } else {
      output += domain[i++];
    }
  }
  return output;
}

std::optional<std::string> uts46_to_ascii(std::string_view input, bool be_strict) {
  const std::string dotted = with_ascii_full_stops(input);
  const std::string_view domain = dotted;
  std::string ascii;
  std::string unicode;
  for (std::size_t start = 0;;) {
    const std::size_t end = start + stretch_bytes < domain.size()
                                ? domain.find('.', start + stretch_bytes)
                                : std::string_view::npos;
    const auto labels = uts46_process(domain.substr(start, end - start), be_strict);
    if (!labels) return std::nullopt;
    ascii += labels->ascii;
    unicode += labels->unicode;
    if (end == std::string_view::npos) break;
    ascii += '.';
    unicode += '.';
    start = end + 1;
  }
  if (has_decoded_ace_prefix(unicode)) return std::nullopt;
  // CheckBidi: whether a label must keep the rule depends on all the others.
  if (!satisfies_bidi_rule(unicode)) return std::nullopt;
  if (be_strict && !has_dns_length(ascii)) return std::nullopt;
  return ascii;
}

}  // namespace

std::optional<std::string> domain_to_ascii(std::string_view domain, bool be_strict) {
  std::optional<std::string> result;
  // An ASCII domain is only lower-cased, even where a label looks like
  // invalid Punycode.
  if (!be_strict && is_ascii(domain)) {
    result.emplace(domain);
    std::ranges::transform(*result, result->begin(), ascii_lower);
  } else {
    result = uts46_to_ascii(domain, be_strict);
  }
  if (!result || result->empty() || contains_forbidden_domain_code_point(*result)) {
    return std::nullopt;
  }
  return result;
}

}  // namespace url
