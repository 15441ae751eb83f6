// Hostile input: huge, binary, invalid UTF-8 or deeply dotted. The parser
// must give the standard's answer without crashing or recursing.
#include <gtest/gtest.h>
#include <url/url.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Builds count copies of text. The reserve avoids regrowing the string for the 100,000-copy
// inputs.
std::string repeat(std::string_view text, std::size_t count) {
  std::string output;
  output.reserve(text.size() * count);
  for (std::size_t i = 0; i < count; ++i) output += text;
  return output;
}

// Gives the parsed input's href, or nullopt when parsing fails. With a null base, or a base that
// itself fails to parse, the input is parsed as absolute.
std::optional<std::string> href_of(const std::string& input, const char* base = nullptr) {
  std::optional<url::Url> base_url;
  if (base != nullptr) base_url = url::Url::parse(base);
  const auto parsed = url::Url::parse(input, base_url ? &*base_url : nullptr);
  return parsed ? std::optional(parsed->href()) : std::nullopt;
}

// The repeat count used throughout. Expected hrefs scale with it, for example many - 1 escaped @
// signs.
constexpr std::size_t many = 100'000;

// One parse. name labels the failure, base may be null, and href is nullopt when the parse must
// fail.
struct HrefCase {
  std::string name;
  std::string input;
  const char* base;
  std::optional<std::string> href;
};

void expect_hrefs(const std::vector<HrefCase>& cases) {
  for (const auto& c : cases) {
    EXPECT_EQ(href_of(c.input, c.base), c.href) << c.name;
  }
}

// Each /./.. pair cancels out, so 100,000 pairs leave just /x. Percent-encoded dots count as dots,
// and a file URL's drive letter survives any number of ..s. The last case goes 100,000 segments
// deep and climbs back 99,999, leaving /a/.
TEST(BadInput, DeeplyDottedPathsCollapseSegmentBySegment) {
  expect_hrefs({
      {"special", "http://h" + repeat("/./..", many) + "/x", nullptr, "http://h/x"},
      {"ending in a directory", "http://h/" + repeat("./../", many), nullptr, "http://h/"},
      {"percent-encoded dots", "sc://h" + repeat("/%2e/%2E%2e", many), nullptr, "sc://h/"},
      {"kept drive letter", "file:///C:" + repeat("/..", many), nullptr, "file:///C:/"},
      {"relative", repeat("../", many) + "x", "http://h/a/b/c", "http://h/x"},
      {"deep and then up", "http://h" + repeat("/a", many) + repeat("/..", many - 1), nullptr,
       "http://h/a/"},
  });
}

TEST(BadInput, LongComponentsAreKeptWhole) {
  // URL host parsing keeps a label of a million characters, so no DNS length limit applies here.
  const std::string long_label = repeat("a", 1'000'000);
  // Only the last @ separates user information from the host, so the first many - 1 are
  // percent-encoded as %40. The other full stops in the input also split labels, so each repeated
  // chunk yields three labels.
  expect_hrefs({
      {"host", "http://" + long_label + ".com/", nullptr, "http://" + long_label + ".com/"},
      {"path", "http://h/" + long_label, nullptr, "http://h/" + long_label},
      {"non-ASCII labels", "http://" + repeat("\xC3\xBC.", many) + "de/", nullptr,
       "http://" + repeat("xn--tda.", many) + "de/"},
      {"non-ASCII labels between the other full stops",
       "http://" + repeat("\xC3\xBC\xE3\x80\x82\xC3\xBC\xEF\xBC\x8E\xC3\xBC\xEF\xBD\xA1", many) +
           "de/",
       nullptr, "http://" + repeat("xn--tda.", 3 * many) + "de/"},
      {"user information with many @", "http://" + repeat("a@", many) + "h/", nullptr,
       "http://" + repeat("a%40", many - 1) + "a@h/"},
      {"port after many zeros", "http://h:" + repeat("0", many) + "8080/", nullptr,
       "http://h:8080/"},
  });
}

// Numbers too long for their field fail instead of wrapping. The cases are a 100,000-digit port, a
// 100,000-digit IPv4 number, an IPv4 address with far too many parts, and an IPv6 address with far
// more than eight pieces.
TEST(BadInput, OverlongNumbersFail) {
  expect_hrefs({
      {"port", "http://h:" + repeat("9", many) + "/", nullptr, std::nullopt},
      {"decimal IPv4", "http://" + repeat("9", many) + "/", nullptr, std::nullopt},
      {"hexadecimal IPv4", "http://0x" + repeat("f", many) + "/", nullptr, std::nullopt},
      {"IPv4 with many parts", "http://" + repeat("1.", many) + "1/", nullptr, std::nullopt},
      {"IPv6 with many pieces", "http://[" + repeat("1:", many) + "1]/", nullptr, std::nullopt},
  });
}

// Each maximal ill-formed subsequence becomes one U+FFFD, as the Encoding
// Standard's UTF-8 decoder does.
TEST(BadInput, InvalidUtf8BecomesReplacementCharacters) {
  // The replacement character U+FFFD as it appears, percent-encoded, in an href.
  const std::string fffd = "%EF%BF%BD";
  // Domains are the exception: a replacement character there fails host parsing, even when the bad
  // byte arrives percent-encoded. Opaque hosts and all other components keep it.
  expect_hrefs({
      {"invalid byte", "http://h/\xFF", nullptr, "http://h/" + fffd},
      {"truncated at the end", "http://h/\xC3", nullptr, "http://h/" + fffd},
      {"truncated before ASCII", "http://h/\xE2\x82x", nullptr, "http://h/" + fffd + "x"},
      {"encoded surrogate", "http://h/\xED\xA0\x80", nullptr, "http://h/" + repeat(fffd, 3)},
      {"overlong form", "http://h/\xC0\xAF", nullptr, "http://h/" + repeat(fffd, 2)},
      {"beyond U+10FFFF", "http://h/\xF4\x90\x80\x80", nullptr, "http://h/" + repeat(fffd, 4)},
      {"query", "http://h/?\xFF", nullptr, "http://h/?" + fffd},
      {"fragment", "http://h/#\xFF", nullptr, "http://h/#" + fffd},
      {"opaque path", "sc:\xFF", nullptr, "sc:" + fffd},
      {"user information", "http://\xFF@h/", nullptr, "http://" + fffd + "@h/"},
      {"opaque host", "sc://\xFF/", nullptr, "sc://" + fffd + "/"},
      {"domain", "http://\xFF/", nullptr, std::nullopt},
      {"percent-encoded domain", "http://%FF/", nullptr, std::nullopt},
  });
}

// True when every byte is below 0x80. The cast stops high bytes from comparing as negative chars.
bool is_ascii(std::string_view text) {
  return std::ranges::all_of(text, [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Any bytes at all: what parses serialises to ASCII that parses back to
// the same URL.
TEST(BadInput, ArbitraryBytesParseToStableAsciiUrls) {
  // The prefixes steer the random tail into different parser states: no scheme, special hosts,
  // file, opaque paths, blob, an unclosed IPv6 bracket and a port.
  const std::vector<std::string> prefixes = {"",         "http://", "https://h/",     "file://",
                                             "sc:",      "sc://",   "blob:http://h/", "http://[",
                                             "http://h:"};
  // A fixed seed, so every run feeds the same bytes and any failure can be reproduced.
  std::uint32_t state = 12345;
  auto next_byte = [&state] {
    state = state * 1103515245U + 12345U;
    // Bits 16 to 23 of the state become the next byte.
    return static_cast<char>(state >> 16);
  };
  for (int i = 0; i < 20'000; ++i) {
    std::string input = prefixes[i % prefixes.size()];
    // Tail lengths cycle through 0 to 39, so each prefix meets both short and long tails.
    const int length = i % 40;
    for (int j = 0; j < length; ++j) input.push_back(next_byte());
    const auto parsed = url::Url::parse(input);
    // Inputs that fail to parse are acceptable. Only successful parses are checked.
    if (!parsed) continue;
    const std::string href = parsed->href();
    ASSERT_TRUE(is_ascii(href)) << href;
    const auto reparsed = url::Url::parse(href);
    ASSERT_TRUE(reparsed) << href;
    // Round trip: serialising, reparsing and serialising again must give the same href.
    ASSERT_EQ(reparsed->href(), href);
  }
}

TEST(BadInput, NestedBlobUrlsHaveOpaqueOrigins) {
  // 100,000 nested blob: prefixes. The result must still parse, and its origin is opaque, so it
  // serialises as null.
  const auto nested = url::Url::parse(repeat("blob:", many) + "https://a/");
  ASSERT_TRUE(nested);
  EXPECT_EQ(nested->origin().serialize(), "null");
}

}  // namespace
