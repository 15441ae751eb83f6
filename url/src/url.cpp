// Attributes and serialisation of a parsed URL.
#include <url/url.h>

#include <array>

#include "special_scheme.h"

namespace url {

// The query and fragment are written whenever they are present, even if empty, so an empty query
// still gives "?", unlike search().
std::string Url::href() const {
  std::string output = protocol();
  if (host_) {
    output += "//";
    // A password with an empty username still writes ":secret@".
    if (!username_.empty() || !password_.empty()) {
      output += username_;
      if (!password_.empty()) output += ":" + password_;
      output += "@";
    }
    output += host();
  } else if (!opaque_path_ && path_.size() > 1 && path_.front().empty()) {
    // Without "/." the path "//x" would read back as the host "x".
    output += "/.";
  }
  output += pathname();
  if (query_) output += "?" + *query_;
  if (fragment_) output += "#" + *fragment_;
  return output;
}

std::string Url::protocol() const { return scheme_ + ":"; }

std::string Url::hostname() const { return host_ ? serialize_host(*host_) : std::string(); }

std::string Url::host() const {
  std::string output = hostname();
  // The port is written only when one is stored, e.g. host example.com with port 8080 gives
  // "example.com:8080".
  if (host_ && port_) output += ":" + std::to_string(*port_);
  return output;
}

std::string Url::pathname() const {
  // Otherwise each segment gets a leading slash, so the segments "a" and "" give "/a/".
  if (opaque_path_) return *opaque_path_;
  std::string output;
  for (const auto& segment : path_) {
    output += "/";
    output += segment;
  }
  return output;
}

std::string Url::search() const {
  return query_ && !query_->empty() ? "?" + *query_ : std::string();
}

std::string Url::hash() const {
  return fragment_ && !fragment_->empty() ? "#" + *fragment_ : std::string();
}

bool Url::is_special() const { return is_special_scheme(scheme_); }

Origin Url::origin() const {
  if (scheme_ == "blob") {
    // A blob: URL belongs to the origin of the http(s) URL it wraps.
    const auto inner = Url::parse(pathname());
    // This recursion cannot loop, because the inner URL's scheme must be http or https, never
    // blob.
    if (inner && (inner->scheme_ == "http" || inner->scheme_ == "https")) return inner->origin();
    return Origin::opaque();
  }
  constexpr std::array<std::string_view, 5> tuple_schemes{"ftp", "http", "https", "ws", "wss"};
  // A file URL falls through to an opaque origin, as does a tuple scheme that has no host.
  for (const auto scheme : tuple_schemes) {
    if (scheme_ == scheme && host_) return Origin::tuple(scheme_, *host_, port_);
  }
  return Origin::opaque();
}

}  // namespace url
