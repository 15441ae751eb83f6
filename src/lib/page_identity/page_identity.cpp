/*
 * Gathers the page-identity pieces. AppInfo becomes the compact JSON that the start page and the
 * page script read, the vqn_app cookie is scoped to an installation's host, and the page script
 * puts that JSON in front of the embedded script.
 */
#include "lib/page_identity/page_identity.h"

#include <nlohmann/json.hpp>

#include "lib/page_identity/embedded_page_script.h"
#include "url/url.h"

namespace vqn_app_lib::page_identity {

std::string AppInfo::to_json() const {
  const nlohmann::ordered_json object{{"platform", platform}, {"version", version}};
  return object.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

namespace {

// 365 × 86400 = 31536000 seconds, computed in int64 so the product cannot overflow a narrower int.
constexpr std::int64_t cookie_lifetime_seconds = std::int64_t{365} * 24 * 60 * 60;

}  // namespace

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
      .max_age = cookie_lifetime_seconds,
      .http_only = false,
  };
}

std::string page_script(const AppInfo& info) {
  // The assignment comes first, so window.__VQN_APP__ is already set when the embedded script
  // runs.
  return "window.__VQN_APP__ = " + info.to_json() + ";\n" + std::string(embedded_page_script());
}

}  // namespace vqn_app_lib::page_identity
