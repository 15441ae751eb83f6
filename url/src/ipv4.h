// IPv4 addresses in every form the URL Standard accepts: one to four parts,
// each decimal, octal ("0" prefix) or hexadecimal ("0x" prefix).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace url {

// Whether the host parser must treat an ASCII domain as an IPv4 address.
bool ends_in_a_number(std::string_view domain);

std::optional<std::uint32_t> parse_ipv4(std::string_view input);

std::string serialize_ipv4(std::uint32_t address);

}  // namespace url
