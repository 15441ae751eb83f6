/*
 * Parses a host string into one of the Host alternatives and serializes it back. parse_host picks
 * the path from the input: brackets mean IPv6, is_opaque keeps the host opaque, and anything else
 * is percent-decoded and passed to domain_to_ascii, whose result becomes an IPv4 address when it
 * ends in a number. serialize_host visits the variant with HostSerializer.
 */
#include <url/url.h>

#include "forbidden_code_points.h"
#include "ipv4.h"
#include "ipv6.h"
#include "percent_encoding.h"
#include "utf8.h"

namespace url {

namespace {

std::optional<Host> parse_opaque_host(std::string_view input) {
  if (contains_forbidden_host_code_point(input)) return std::nullopt;
  std::string name;
  // Only C0 controls, DEL and bytes of 0x80 and above are encoded; "%" is not forbidden, so
  // escapes already present are kept as written.
  append_percent_encoded(name, input, EncodeSet::c0_control);
  if (name.empty()) return EmptyHost{};
  return OpaqueHost{std::move(name)};
}

struct HostSerializer {
  std::string operator()(const Domain& domain) const { return domain.name; }
  std::string operator()(const Ipv4& ipv4) const { return serialize_ipv4(ipv4.address); }
  std::string operator()(const Ipv6& ipv6) const { return "[" + serialize_ipv6(ipv6) + "]"; }
  std::string operator()(const OpaqueHost& opaque) const { return opaque.name; }
  std::string operator()(const EmptyHost& /*empty*/) const { return {}; }
};

}  // namespace

std::optional<Host> parse_host(std::string_view input, bool is_opaque) {
  if (input.starts_with('[')) {
    if (!input.ends_with(']')) return std::nullopt;
    auto address = parse_ipv6(input.substr(1, input.size() - 2));
    if (!address) return std::nullopt;
    return *address;
  }
  if (is_opaque) return parse_opaque_host(input);
  const std::string domain = utf8_decode_without_bom(percent_decode(input));
  auto ascii_domain = domain_to_ascii(domain, false);
  if (!ascii_domain) return std::nullopt;
  // Once the last label looks numeric the host must parse as IPv4: "1.2.3.4.5" ends in a number
  // but has five parts, so the host fails instead of becoming a domain.
  if (ends_in_a_number(*ascii_domain)) {
    auto address = parse_ipv4(*ascii_domain);
    if (!address) return std::nullopt;
    return Ipv4{*address};
  }
  return Domain{std::move(*ascii_domain)};
}

std::string serialize_host(const Host& host) { return std::visit(HostSerializer{}, host); }

}  // namespace url
