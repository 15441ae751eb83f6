#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace tools {

// The content-security-policy source that admits a script of exactly these
// bytes: "'sha256-" + Base64 of its SHA-256 + "'".
std::string csp_digest(std::span<const std::uint8_t> script);

}  // namespace tools
