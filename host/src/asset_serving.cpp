/*
 * Answers app-scheme requests from the embedded assets: serve_asset decodes the path, tries its
 * fallbacks in order and returns the first file found, with a MIME type from its extension. HTML
 * pages get each nonce placeholder replaced by a fresh nonce, and policy_for_page combines the
 * base policy with those nonces and the file's script digests into the page's header.
 */
#include "asset_serving.h"

#include "host/page_policy.h"
#include "url/url.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace host::detail {

namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 20> mime_types{{
    {"html", "text/html"},       {"htm", "text/html"},       {"js", "text/javascript"},
    {"mjs", "text/javascript"},  {"css", "text/css"},        {"json", "application/json"},
    {"png", "image/png"},        {"jpg", "image/jpeg"},      {"jpeg", "image/jpeg"},
    {"gif", "image/gif"},        {"svg", "image/svg+xml"},   {"ico", "image/vnd.microsoft.icon"},
    {"webp", "image/webp"},      {"woff", "font/woff"},      {"woff2", "font/woff2"},
    {"ttf", "font/ttf"},         {"txt", "text/plain"},      {"wasm", "application/wasm"},
    {"map", "application/json"}, {"xml", "application/xml"},
}};

std::string lower(std::string_view text) {
  std::string out(text);
  std::ranges::transform(out, out.begin(),
                         [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

// HTML is recognized by extension alone, through the same table as mime_type.
bool is_html(std::string_view path) { return mime_type(path) == "text/html"; }

}  // namespace

// The extension is only what follows a dot after the last slash, lowercased: "/App.JS" →
// "text/javascript", while "/a.b/c" and "/x.tar.gz" → "application/octet-stream".
std::string mime_type(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  const std::size_t dot = path.rfind('.');
  if (dot != std::string_view::npos && (slash == std::string_view::npos || dot > slash)) {
    const std::string extension = lower(path.substr(dot + 1));
    for (auto [known, type] : mime_types) {
      if (known == extension) return std::string(type);
    }
  }
  return "application/octet-stream";
}

std::vector<std::string> replace_nonce_placeholders(std::string& text, std::string_view placeholder,
                                                    const NonceSource& fresh_nonce) {
  std::vector<std::string> sources;
  // The search resumes after the inserted nonce, so nonce text is never scanned again; two
  // placeholders give two different nonces and two sources, in text order.
  for (std::size_t at = text.find(placeholder); at != std::string::npos;
       at = text.find(placeholder, at)) {
    const std::string nonce = fresh_nonce();
    text.replace(at, placeholder.size(), nonce);
    at += nonce.size();
    sources.push_back("'nonce-" + nonce + "'");
  }
  return sources;
}

std::optional<ServedAsset> serve_asset(const AssetProvider& assets,
                                       const ContentSecurityPolicy& policy,
                                       std::string_view request_path,
                                       const NonceSource& fresh_nonce) {
  // "/docs" tries "/docs", "/docs.html", "/docs/index.html", then "/index.html"; "" and "/" become
  // "index.html".
  std::string name = url::percent_decode(request_path);
  if (name.starts_with('/')) name.erase(0, 1);
  if (name.empty()) name = "index.html";
  const std::array<std::string, 4> candidates{"/" + name, "/" + name + ".html",
                                              "/" + name + "/index.html", "/index.html"};
  for (const std::string& path : candidates) {
    std::optional<std::vector<std::uint8_t>> content = assets.get(path);
    if (!content) continue;
    ServedAsset asset{path, std::move(*content), mime_type(path), std::nullopt};
    // Only HTML gets a policy; script placeholders are replaced before style ones, styles add no
    // digests, and the rewritten text replaces the body.
    if (is_html(path)) {
      std::string text(asset.body.begin(), asset.body.end());
      const AddedSources scripts{
          replace_nonce_placeholders(text, script_nonce_placeholder, fresh_nonce),
          assets.digests(path)};
      const AddedSources styles{
          replace_nonce_placeholders(text, style_nonce_placeholder, fresh_nonce), {}};
      asset.body.assign(text.begin(), text.end());
      asset.content_security_policy = policy_for_page(policy, scripts, styles);
    }
    return asset;
  }
  return std::nullopt;
}

}  // namespace host::detail
