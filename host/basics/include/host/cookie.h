// A cookie as the web view's cookie store takes it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace host {

enum class SameSite { none, lax, strict };

struct Cookie {
  std::string name;
  std::string value;
  std::string domain;
  std::string path;
  bool secure = false;
  SameSite same_site = SameSite::lax;
  // Lifetime in seconds from the moment the cookie is set; none: a session cookie.
  std::optional<std::int64_t> max_age;
  bool http_only = false;

  bool operator==(const Cookie&) const = default;
};

}  // namespace host
