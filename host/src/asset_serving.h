// What the app scheme answers for a request path: the file with its
// fallbacks, its MIME type and, for HTML, the Content-Security-Policy header
// with the page's fresh nonces and script digests added.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/context.h"

namespace host::detail {

// Placeholders a page may hold where each use gets a fresh nonce.
inline constexpr std::string_view script_nonce_placeholder = "__HOST_SCRIPT_NONCE__";
inline constexpr std::string_view style_nonce_placeholder = "__HOST_STYLE_NONCE__";

struct ServedAsset {
  std::string path;  // the file served, with leading slash
  std::vector<std::uint8_t> body;
  std::string mime_type;
  std::optional<std::string> content_security_policy;
};

using NonceSource = std::function<std::string()>;

std::string mime_type(std::string_view path);

// Replaces every placeholder in the text by a fresh nonce; answers the
// "'nonce-…'" sources in order.
std::vector<std::string> replace_nonce_placeholders(std::string& text, std::string_view placeholder,
                                                    const NonceSource& fresh_nonce);

// The empty path means "index.html"; a missing file falls back to path +
// ".html", path + "/index.html", then "index.html". None when even that is missing.
std::optional<ServedAsset> serve_asset(const AssetProvider& assets,
                                       const ContentSecurityPolicy& policy,
                                       std::string_view request_path,
                                       const NonceSource& fresh_nonce);

}  // namespace host::detail
