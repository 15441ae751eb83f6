/*
 * Parses and prints semantic versions. parse cuts off the build metadata after the first '+', then
 * the pre-release after the first '-', and reads what remains as exactly three dot-separated
 * numbers. to_string writes the parts back in the same order, so a parsed version prints as its
 * input.
 */
#include "host/context.h"

#include <array>
#include <charconv>

namespace host {
namespace {

bool is_identifier_char(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-';
}

bool is_digits(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// A numeric identifier: digits without a leading zero, fitting 64 bits.
std::optional<std::uint64_t> parse_number(std::string_view text) {
  // "0" is allowed but any longer number with a leading zero is not: "01" fails.
  if (!is_digits(text) || (text.size() > 1 && text.front() == '0')) {
    return std::nullopt;
  }
  std::uint64_t value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars reports out of range above 2^64−1, so "18446744073709551616" fails as well.
  if (error != std::errc{} || end != text.data() + text.size()) {
    return std::nullopt;
  }
  return value;
}

// Dot-separated, non-empty identifiers of [0-9A-Za-z-]; pre-release
// identifiers that are numeric must not have leading zeros.
std::optional<std::vector<std::string>> parse_identifiers(std::string_view text, bool pre_release) {
  std::vector<std::string> identifiers;
  for (;;) {
    const auto dot = text.find('.');
    const auto identifier = text.substr(0, dot);
    // An empty identifier covers "1.0.0-", "1.0.0+", "a..b" and a trailing dot.
    if (identifier.empty()) {
      return std::nullopt;
    }
    for (char c : identifier) {
      if (!is_identifier_char(c)) {
        return std::nullopt;
      }
    }
    // Build identifiers keep leading zeros ("+001" passes). Pre-release ones may not ("-01" fails)
    // unless they contain a letter or hyphen ("-0a" passes).
    if (pre_release && is_digits(identifier) && identifier.size() > 1 &&
        identifier.front() == '0') {
      return std::nullopt;
    }
    identifiers.emplace_back(identifier);
    if (dot == std::string_view::npos) {
      return identifiers;
    }
    text.remove_prefix(dot + 1);
  }
}

std::string joined(const std::vector<std::string>& parts) {
  std::string text;
  for (const auto& part : parts) {
    if (!text.empty()) {
      text += '.';
    }
    text += part;
  }
  return text;
}

}  // namespace

std::optional<SemVer> SemVer::parse(std::string_view text) {
  SemVer version;

  // The build metadata starts at the first '+'; the pre-release at the first
  // '-' before it (later hyphens belong to identifiers).
  if (const auto plus = text.find('+'); plus != std::string_view::npos) {
    auto build = parse_identifiers(text.substr(plus + 1), false);
    if (!build) {
      return std::nullopt;
    }
    version.build = std::move(*build);
    text = text.substr(0, plus);
  }
  // The build part is already cut away, so a '-' inside it, as in "1.0.0+a-b", never starts a
  // pre-release.
  if (const auto hyphen = text.find('-'); hyphen != std::string_view::npos) {
    auto pre_release = parse_identifiers(text.substr(hyphen + 1), true);
    if (!pre_release) {
      return std::nullopt;
    }
    version.pre_release = std::move(*pre_release);
    text = text.substr(0, hyphen);
  }

  const std::array<std::uint64_t*, 3> fields{&version.major, &version.minor, &version.patch};
  for (std::size_t i = 0; i < 3; ++i) {
    const auto dot = text.find('.');
    if ((i < 2) == (dot == std::string_view::npos)) {
      return std::nullopt;
    }
    auto number = parse_number(text.substr(0, dot));
    if (!number) {
      return std::nullopt;
    }
    *fields[i] = *number;
    text = i < 2 ? text.substr(dot + 1) : std::string_view{};
  }
  return version;
}

std::string SemVer::to_string() const {
  auto text = std::to_string(major) + '.' + std::to_string(minor) + '.' + std::to_string(patch);
  if (!pre_release.empty()) {
    text += '-' + joined(pre_release);
  }
  if (!build.empty()) {
    text += '+' + joined(build);
  }
  return text;
}

}  // namespace host
