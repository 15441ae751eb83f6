// IPv6 addresses: the text between the brackets of a URL host.
#pragma once

#include <url/url.h>
#include <optional>
#include <string>
#include <string_view>

namespace url {

std::optional<Ipv6> parse_ipv6(std::string_view input);

// Lower-case hex pieces, the first longest run of two or more zero pieces
// compressed to "::"; no brackets.
std::string serialize_ipv6(const Ipv6& address);

}  // namespace url
