// The host parser and domain to ASCII as callers use them directly.
#include <gtest/gtest.h>
#include <url/url.h>

#include <optional>
#include <string>
#include <vector>

namespace {

std::string repeat(std::string_view text, std::size_t count) {
  std::string output;
  for (std::size_t i = 0; i < count; ++i) output += text;
  return output;
}

struct DomainCase {
  std::string domain;
  bool be_strict;
  std::optional<std::string> ascii;
};

// Strict mode lowercases and converts like non-strict mode, but also rejects underscores, labels
// over 63 characters, empty labels and domains over 253 characters. Without strict mode all of
// these pass unchanged. A trailing dot is accepted and kept.
TEST(DomainToAscii, StrictModeAddsStd3RulesAndDnsLengths) {
  const std::string label63 = repeat("a", 63);
  // Three 63-character labels with their dots plus 61 characters make 3 × 64 + 61 = 253, the
  // longest domain strict mode accepts. One more character fails.
  const std::string domain253 = repeat(label63 + ".", 3) + repeat("a", 61);
  const std::vector<DomainCase> cases = {
      {"EXAMPLE.com", true, "example.com"},
      {"b\xC3\xBC"
       "cher.de",
       true, "xn--bcher-kva.de"},
      {"a_b.com", true, std::nullopt},
      {"a_b.com", false, "a_b.com"},
      {label63 + ".com", true, label63 + ".com"},
      {label63 + "a.com", true, std::nullopt},
      {label63 + "a.com", false, label63 + "a.com"},
      {"a..b", true, std::nullopt},
      {"a..b", false, "a..b"},
      {"example.com.", true, "example.com."},
      {domain253, true, domain253},
      {domain253 + "a", true, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(url::domain_to_ascii(c.domain, c.be_strict), c.ascii)
        << c.domain << (c.be_strict ? " strict" : "");
  }
}

// Long domains reach ICU in stretches; the bidi rule must still see all labels.
TEST(DomainToAscii, BidiRuleSpansEveryLabelOfALongDomain) {
  const std::string hebrew = "\xD7\xA9";  // U+05E9, right to left
  const std::string many_labels = repeat("a.", 400);
  // With 400 short labels next to the right-to-left label, a first label starting with a digit, or
  // a last label ending in a hyphen, must still break the bidi rule, far from the right-to-left
  // label.
  EXPECT_EQ(url::domain_to_ascii(many_labels + hebrew), many_labels + "xn--ueb");
  EXPECT_EQ(url::domain_to_ascii("1." + many_labels + hebrew), std::nullopt);
  EXPECT_EQ(url::domain_to_ascii(hebrew + "." + many_labels + "a-"), std::nullopt);
}

struct HostCase {
  std::string input;
  bool is_opaque;
  std::optional<url::Host> host;
};

// The kind of host matters beyond its text: origins compare hosts by kind.
TEST(ParseHost, GivesTheKindOfHostTheInputIs) {
  // IPv6 ::1 is seven zero pieces and a final 1.
  url::Ipv6 loopback;
  loopback.pieces[7] = 1;
  // is_opaque selects non-special parsing: names keep their case and IPv4-looking text stays
  // opaque, while bracketed IPv6 parses the same either way. 0x7f.1 gives 0x7F000001, the hex part
  // as the first byte and 1 as the rest. Opaque hosts percent-encode non-ASCII bytes. A space is
  // rejected in an opaque host, and so is %20 in a domain.
  const std::vector<HostCase> cases = {
      {"EXAMPLE.com", false, url::Domain{"example.com"}},
      {"EXAMPLE.com", true, url::OpaqueHost{"EXAMPLE.com"}},
      {"0x7f.1", false, url::Ipv4{0x7F000001}},
      {"0x7f.1", true, url::OpaqueHost{"0x7f.1"}},
      {"[::1]", false, loopback},
      {"[::1]", true, loopback},
      {"", true, url::EmptyHost{}},
      {"\xC3\xA9", true, url::OpaqueHost{"%C3%A9"}},
      {"a b", true, std::nullopt},
      {"a%20b", false, std::nullopt},
      {"[::1", false, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(url::parse_host(c.input, c.is_opaque), c.host)
        << c.input << (c.is_opaque ? " opaque" : "");
  }
}

}  // namespace
