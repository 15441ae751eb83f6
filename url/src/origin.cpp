/*
 * An Origin without tuple_ is opaque: it serializes as "null", and same_origin returns false for
 * it, even against itself. Tuple origins compare scheme, host and port, and the port appears in
 * the serialization only when set.
 */
#include <url/url.h>

namespace url {

Origin Origin::tuple(std::string scheme, Host host, std::optional<std::uint16_t> port) {
  Origin origin;
  origin.tuple_ = Tuple{std::move(scheme), std::move(host), port};
  return origin;
}

std::string Origin::serialize() const {
  if (!tuple_) return "null";
  std::string output = tuple_->scheme + "://" + serialize_host(tuple_->host);
  if (tuple_->port) output += ":" + std::to_string(*tuple_->port);
  return output;
}

bool same_origin(const Origin& one, const Origin& other) {
  if (!one.tuple_ || !other.tuple_) return false;
  return one.tuple_->scheme == other.tuple_->scheme && one.tuple_->host == other.tuple_->host &&
         one.tuple_->port == other.tuple_->port;
}

}  // namespace url
