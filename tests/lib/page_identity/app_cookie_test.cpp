#include "lib/page_identity/page_identity.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace host {

void PrintTo(const Cookie& c, std::ostream* out) {
  *out << c.name << '=' << c.value << "; domain=" << c.domain << "; path=" << c.path
       << (c.secure ? "; secure" : "") << "; same-site=" << static_cast<int>(c.same_site)
       << "; max-age=" << (c.max_age ? std::to_string(*c.max_age) : "none")
       << (c.http_only ? "; http-only" : "");
}

}  // namespace host

namespace vqn_app_lib::page_identity {
namespace {

host::Cookie cookie(std::string domain, bool secure) {
  return {.name = "vqn_app",
          .value = "windows/0.1.0",
          .domain = std::move(domain),
          .path = "/",
          .secure = secure,
          .same_site = host::SameSite::lax,
          .max_age = 31536000,
          .http_only = false};
}

TEST(AppCookie, NamesTheHostOfTheInstallation) {
  struct Case {
    const char* address;
    std::optional<host::Cookie> expected;
  };
  const Case cases[] = {
      {"https://Example.COM:8443/app/x?q#f", cookie("example.com", true)},
      {"http://example.com:8080/app", cookie("example.com", false)},
      {"https://192.168.0.10/app", cookie("192.168.0.10", true)},
      {"not an address", std::nullopt},
      {"data:text/plain,hello", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(app_cookie(c.address, "0.1.0"), c.expected) << c.address;
  }
}

}  // namespace
}  // namespace vqn_app_lib::page_identity
