// Comparing origins: the same-origin check callers base their decisions on.
#include <gtest/gtest.h>
#include <url/url.h>

#include <string>
#include <vector>

namespace {

struct OriginPair {
  std::string a;
  std::string b;
  bool same;
};

TEST(SameOrigin, TuplesMatchOnSchemeHostAndPortOpaqueOriginsNever) {
  // Scheme and host case, the default port 443, user information, path, query and fragment do not
  // affect the origin; a different scheme, port or host does. IPv4 and IPv6 hosts compare by value
  // after parsing, and a non-ASCII domain equals its punycode form. A blob URL takes the origin of
  // the URL inside it.
  const std::vector<OriginPair> pairs = {
      {"https://a.example/x", "HTTPS://A.example:443/y?q#f", true},
      {"https://user:pw@a.example/", "https://a.example/", true},
      {"https://a.example/", "http://a.example/", false},
      {"https://a.example/", "https://a.example:8443/", false},
      {"https://a.example/", "https://b.example/", false},
      {"http://127.0.0.1/", "http://0x7f.1/", true},
      {"http://[::1]/", "http://[0:0::1]/", true},
      {"http://b\xC3\xBC"
       "cher.de/",
       "http://xn--bcher-kva.de/", true},
      {"blob:https://a.example/1234", "https://a.example/", true},
      {"blob:about:blank", "blob:about:blank", false},
      {"about:blank", "about:blank", false},
      {"file:///x", "file:///x", false},
      {"vqn://pair", "vqn://pair", false},
  };
  // Each pair is checked in both orders, because sameness must be symmetric.
  for (const auto& pair : pairs) {
    const auto a = url::Url::parse(pair.a);
    const auto b = url::Url::parse(pair.b);
    ASSERT_TRUE(a && b) << pair.a << " " << pair.b;
    EXPECT_EQ(same_origin(a->origin(), b->origin()), pair.same) << pair.a << " " << pair.b;
    EXPECT_EQ(same_origin(b->origin(), a->origin()), pair.same) << pair.b << " " << pair.a;
  }
}

TEST(SameOrigin, AnOpaqueOriginIsNotEvenItsOwn) {
  // An opaque origin never matches, not even itself. So equal about, file, blob:about and
  // custom-scheme URLs all count as different origins.
  const url::Origin opaque = url::Origin::opaque();
  EXPECT_FALSE(same_origin(opaque, opaque));
  EXPECT_EQ(opaque.serialize(), "null");
}

}  // namespace
