// A URL as the WHATWG URL Standard defines it: the basic URL parser, hosts,
// origins and serialisation. No GUI dependency; ICU does domain to ASCII.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace url {

// A parsed host: a domain (ASCII), an IPv4 address, an IPv6 address (eight
// pieces), an opaque host (non-special schemes) or the empty host.
struct Ipv4 {
  std::uint32_t address = 0;
  bool operator==(const Ipv4&) const = default;
};
struct Ipv6 {
  static constexpr std::size_t piece_count = 8;
  std::array<std::uint16_t, piece_count> pieces = {};
  bool operator==(const Ipv6&) const = default;
};
struct Domain {
  std::string name;
  bool operator==(const Domain&) const = default;
};
struct OpaqueHost {
  std::string name;
  bool operator==(const OpaqueHost&) const = default;
};
struct EmptyHost {
  bool operator==(const EmptyHost&) const = default;
};
using Host = std::variant<Domain, Ipv4, Ipv6, OpaqueHost, EmptyHost>;

// The host serializer: IPv6 in brackets, compressed.
std::string serialize_host(const Host& host);

// The host parser, for a special (is_opaque false) or non-special host.
std::optional<Host> parse_host(std::string_view input, bool is_opaque);

// Domain to ASCII with the standard's flags (be_strict false).
std::optional<std::string> domain_to_ascii(std::string_view domain, bool be_strict = false);

// An origin: a tuple (scheme, host, port) or opaque. Opaque origins are
// never the same as any other, including a copy of themselves.
class Origin {
 public:
  static Origin opaque() { return Origin{}; }
  static Origin tuple(std::string scheme, Host host, std::optional<std::uint16_t> port);

  bool is_opaque() const { return !tuple_.has_value(); }
  // The ASCII serialisation: "null" for an opaque origin.
  std::string serialize() const;

  friend bool same_origin(const Origin& one, const Origin& other);

 private:
  struct Tuple {
    std::string scheme;
    Host host;
    std::optional<std::uint16_t> port;
  };
  std::optional<Tuple> tuple_;
};

class Url {
 public:
  // The basic URL parser. Returns nothing on failure.
  static std::optional<Url> parse(std::string_view input, const Url* base = nullptr);

  // Attributes named as in the standard's URL API.
  std::string href() const;
  std::string protocol() const;                          // scheme followed by ":"
  const std::string& scheme() const { return scheme_; }  // lower case, without ":"
  const std::string& username() const { return username_; }
  const std::string& password() const { return password_; }
  const std::optional<Host>& host_value() const { return host_; }
  bool has_host() const { return host_.has_value(); }
  std::string hostname() const;  // serialised host, "" when there is none
  std::string host() const;      // hostname, then ":" and the port when there is one
  std::optional<std::uint16_t> port() const { return port_; }
  std::string pathname() const;  // the serialised path
  std::string search() const;    // "" or "?" followed by the query
  std::string hash() const;      // "" or "#" followed by the fragment
  const std::optional<std::string>& query() const { return query_; }
  const std::optional<std::string>& fragment() const { return fragment_; }
  Origin origin() const;

  bool is_special() const;
  bool has_opaque_path() const { return opaque_path_.has_value(); }

  // Sets the fragment, percent-encoding it with the fragment percent-encode set.
  void set_fragment(std::string_view fragment);

  bool operator==(const Url& other) const { return href() == other.href(); }

 private:
  friend class Parser;
  std::string scheme_;
  std::string username_;
  std::string password_;
  std::optional<Host> host_;
  std::optional<std::uint16_t> port_;
  std::vector<std::string> path_;
  std::optional<std::string> opaque_path_;
  std::optional<std::string> query_;
  std::optional<std::string> fragment_;
};

// The default port of a special scheme, if it has one.
std::optional<std::uint16_t> default_port(std::string_view scheme);

// UTF-8 decode without BOM, as the Encoding Standard's decoder does it: every
// maximal ill-formed subsequence becomes one U+FFFD, so the result is valid UTF-8.
std::string utf8_decode_without_bom(std::string_view bytes);

// Percent-decode: "%" followed by two hex digits becomes that byte; anything else is kept.
std::string percent_decode(std::string_view input);

// The application/x-www-form-urlencoded parser: name-value pairs in order.
std::vector<std::pair<std::string, std::string>> parse_form_urlencoded(std::string_view input);

// The application/x-www-form-urlencoded serializer: "name=value" pairs joined
// by "&", spaces as "+".
std::string serialize_form_urlencoded(
    const std::vector<std::pair<std::string, std::string>>& tuples);

}  // namespace url
