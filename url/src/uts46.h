// UTS #46 processing through ICU, on a stretch of whole labels.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace url {

struct Uts46Labels {
  std::string ascii;    // ToASCII: Punycode for non-ASCII labels
  std::string unicode;  // ToUnicode: mapped, normalised, Punycode decoded
};

// Maps and validates the labels with CheckHyphens false, CheckJoiners true,
// Transitional_Processing false, and UseSTD3ASCIIRules as be_strict asks.
// The bidi rule and the DNS lengths span the whole domain and are left to
// the caller. The input is valid UTF-8.
std::optional<Uts46Labels> uts46_process(std::string_view labels, bool be_strict);

}  // namespace url
