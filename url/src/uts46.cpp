#include "uts46.h"

#include <unicode/uidna.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <array>
#include <cstdint>

namespace url {

namespace icu72_workaround {

// Debian 12's ICU 72 knows the IDNA mapping table of Unicode 15.0. Later
// tables ignore or map some code points that it disallows, so those are
// mapped here before ICU sees them. Found by comparing ICU 72 with the
// Unicode 17 mapping table code point by code point. Still differing: U+1806,
// valid now, and the code points assigned after Unicode 15.0. Can go once the
// ICU we build against has a current table.
struct Remapping {
  UChar32 first;
  UChar32 last;
  UChar32 mapped_first;  // ignored: the code points are removed
};
constexpr UChar32 ignored = -1;
constexpr std::array<Remapping, 18> remappings{{
    {0x04C0, 0x04C0, 0x04CF},     // Cyrillic palochka
    {0x10A0, 0x10C5, 0x2D00},     // Georgian capital letters
    {0x115F, 0x1160, ignored},    // Hangul choseong and jungseong fillers
    {0x17B4, 0x17B5, ignored},    // Khmer inherent vowels
    {0x180E, 0x180E, ignored},    // Mongolian vowel separator
    {0x1E9E, 0x1E9E, 0x00DF},     // capital sharp s
    {0x2061, 0x2063, ignored},    // invisible function application, times, separator
    {0x206A, 0x206F, ignored},    // deprecated format characters
    {0x2132, 0x2132, 0x214E},     // turned capital F
    {0x2183, 0x2183, 0x2184},     // reversed Roman numeral one hundred
    {0x3164, 0x3164, ignored},    // Hangul filler
    {0xFFA0, 0xFFA0, ignored},    // halfwidth Hangul filler
    {0x1D173, 0x1D17A, ignored},  // musical symbol format characters
    {0x2F868, 0x2F868, 0x36FC},   // CJK compatibility ideographs
    {0x2F874, 0x2F874, 0x5F53},
    {0x2F91F, 0x2F91F, 0x243AB},
    {0x2F95F, 0x2F95F, 0x7AEE},
    {0x2F9BF, 0x2F9BF, 0x45D7},
}};

const Remapping* find_remapping(UChar32 code_point) {
  const auto* found = std::ranges::find_if(remappings, [code_point](const Remapping& r) {
    return code_point >= r.first && code_point <= r.last;
  });
  return found != remappings.end() ? found : nullptr;
}

std::string apply_current_mapping_table(std::string_view labels) {
  std::string output;
  output.reserve(labels.size());
  const auto length = static_cast<std::int32_t>(labels.size());
  for (std::int32_t i = 0; i < length;) {
    const std::int32_t start = i;
    UChar32 code_point = 0;
    // NOLINTNEXTLINE(readability-simplify-subscript-expr): ICU's macro indexes the pointer it gets
    U8_NEXT(labels.data(), i, length, code_point);
    const Remapping* remapping = find_remapping(code_point);
    if (remapping == nullptr) {
      output.append(
          labels.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(i - start)));
    } else if (remapping->mapped_first != ignored) {
      std::array<char, U8_MAX_LENGTH> encoded{};
      std::int32_t encoded_length = 0;
      // NOLINTNEXTLINE(readability-simplify-subscript-expr): as above
      U8_APPEND_UNSAFE(encoded.data(), encoded_length,
                       remapping->mapped_first + (code_point - remapping->first));
      output.append(encoded.data(), static_cast<std::size_t>(encoded_length));
    }
  }
  return output;
}

}  // namespace icu72_workaround

namespace {

// CheckHyphens is false and DNS lengths are checked by the caller, but ICU
// always reports both, so their errors are dropped.
constexpr std::uint32_t ignored_errors =
    UIDNA_ERROR_LEADING_HYPHEN | UIDNA_ERROR_TRAILING_HYPHEN | UIDNA_ERROR_HYPHEN_3_4 |
    UIDNA_ERROR_EMPTY_LABEL | UIDNA_ERROR_LABEL_TOO_LONG | UIDNA_ERROR_DOMAIN_NAME_TOO_LONG;

// ICU documents a UTS #46 instance as immutable and safe to share between threads.
const UIDNA* uts46(bool be_strict) {
  auto open = [](bool strict) {
    std::uint32_t options =
        UIDNA_CHECK_CONTEXTJ | UIDNA_NONTRANSITIONAL_TO_ASCII | UIDNA_NONTRANSITIONAL_TO_UNICODE;
    if (strict) options |= UIDNA_USE_STD3_RULES;
    UErrorCode status = U_ZERO_ERROR;
    UIDNA* idna = uidna_openUTS46(options, &status);
    return U_SUCCESS(status) != 0 ? idna : nullptr;
  };
  static const UIDNA* const lenient = open(false);
  static const UIDNA* const strict = open(true);
  return be_strict ? strict : lenient;
}

using Convert = std::int32_t (*)(const UIDNA*, const char*, std::int32_t, char*, std::int32_t,
                                 UIDNAInfo*, UErrorCode*);

std::optional<std::string> convert(Convert function, const UIDNA* idna, std::string_view input) {
  const auto length = static_cast<std::int32_t>(input.size());
  std::string output(input.size() + 64, '\0');
  UIDNAInfo info = UIDNA_INFO_INITIALIZER;
  UErrorCode status = U_ZERO_ERROR;
  std::int32_t written = function(idna, input.data(), length, output.data(),
                                  static_cast<std::int32_t>(output.size()), &info, &status);
  if (status == U_BUFFER_OVERFLOW_ERROR) {
    output.resize(static_cast<std::size_t>(written));
    info = UIDNA_INFO_INITIALIZER;
    status = U_ZERO_ERROR;
    written = function(idna, input.data(), length, output.data(), written, &info, &status);
  }
  if (U_FAILURE(status) != 0 || (info.errors & ~ignored_errors) != 0) return std::nullopt;
  output.resize(static_cast<std::size_t>(written));
  return output;
}

}  // namespace

std::optional<Uts46Labels> uts46_process(std::string_view labels, bool be_strict) {
  const UIDNA* idna = uts46(be_strict);
  // ICU counts in 32-bit lengths.
  if (idna == nullptr || labels.size() > static_cast<std::size_t>(INT32_MAX) / 2) {
    return std::nullopt;
  }
  const std::string mapped = icu72_workaround::apply_current_mapping_table(labels);
  auto ascii = convert(uidna_nameToASCII_UTF8, idna, mapped);
  if (!ascii) return std::nullopt;
  auto unicode = convert(uidna_nameToUnicodeUTF8, idna, mapped);
  if (!unicode) return std::nullopt;
  return Uts46Labels{std::move(*ascii), std::move(*unicode)};
}

}  // namespace url
