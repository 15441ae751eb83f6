/*
 * Looks up a scheme by exact, case-sensitive match in a fixed table of special schemes.
 * is_special_scheme reports whether the scheme is present, and default_port gives its port. That
 * port is empty both for file and for any scheme not in the table.
 */
#include "special_scheme.h"

#include <url/url.h>
#include <array>

namespace url {

namespace {

struct SpecialScheme {
  std::string_view name;
  std::optional<std::uint16_t> port;
};

// file is special but has no default port.
constexpr std::array<SpecialScheme, 6> special_schemes{{
    {"ftp", 21},
    {"file", std::nullopt},
    {"http", 80},
    {"https", 443},
    {"ws", 80},
    {"wss", 443},
}};

// A linear scan is enough for six entries, and a null result means the scheme is not special.
const SpecialScheme* find(std::string_view scheme) {
  for (const auto& special : special_schemes) {
    if (special.name == scheme) return &special;
  }
  return nullptr;
}

}  // namespace

bool is_special_scheme(std::string_view scheme) { return find(scheme) != nullptr; }

std::optional<std::uint16_t> default_port(std::string_view scheme) {
  const SpecialScheme* special = find(scheme);
  return special != nullptr ? special->port : std::nullopt;
}

}  // namespace url
