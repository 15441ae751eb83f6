/*
 * Builds the vqn_app cookie for the installation's host with path "/", lasting 31536000 seconds.
 * Secure is set only for https addresses, and http_only stays false so scripts can read it.
 */
#include "lib/page_identity/app_cookie.h"

#include <string>

#include "url/url.h"

namespace vqn_app_lib {

std::optional<host::Cookie> app_cookie(std::string_view address, std::string_view version) {
  const auto parsed = url::Url::parse(address);
  if (!parsed) return std::nullopt;
  std::string host = parsed->hostname();
  if (host.empty()) return std::nullopt;
  return host::Cookie{
      .name = "vqn_app",
      .value = "windows/" + std::string(version),
      .domain = std::move(host),
      .path = "/",
      .secure = parsed->scheme() == "https",
      .same_site = host::SameSite::lax,
      .max_age = 31536000,  // 365 days
      .http_only = false,
  };
}

}  // namespace vqn_app_lib
