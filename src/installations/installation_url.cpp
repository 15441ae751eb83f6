/*
 * Turns typed text into an installation address and matches pages to listed installations, both
 * through the url library's parser; normalizing yields origin plus path, which find_installation
 * later parses back.
 */
#include "installations/installation_url.h"

#include <array>

namespace vqn_app_lib::installations {
namespace {

// UTF-8 forms of the characters with the Unicode White_Space property.
constexpr std::array<std::string_view, 25> white_space{
    "\t",     "\n",     "\v",     "\f",     "\r",     " ",      "\u0085", "\u00a0", "\u1680",
    "\u2000", "\u2001", "\u2002", "\u2003", "\u2004", "\u2005", "\u2006", "\u2007", "\u2008",
    "\u2009", "\u200a", "\u2028", "\u2029", "\u202f", "\u205f", "\u3000"};

}  // namespace

std::string_view trim_white_space(std::string_view text) {
  // Repeats until a pass strips nothing, because one pass checks each space once in table order:
  // for a no-break space followed by a plain space, the plain space is only reached on the next
  // pass.
  for (bool trimmed = true; trimmed && !text.empty();) {
    trimmed = false;
    for (std::string_view space : white_space) {
      if (text.starts_with(space)) {
        text.remove_prefix(space.size());
        trimmed = true;
      }
      if (text.ends_with(space)) {
        text.remove_suffix(space.size());
        trimmed = true;
      }
    }
  }
  return text;
}

std::optional<std::string> normalize_installation_url(std::string_view text) {
  const auto address = url::Url::parse(trim_white_space(text));
  if (!address || (address->scheme() != "http" && address->scheme() != "https")) {
    return std::nullopt;
  }
  if (address->hostname().empty()) return std::nullopt;

  std::string path = address->pathname();
  // For a path of only slashes find_last_not_of gives npos, and npos + 1 wraps to 0, so "/"
  // becomes empty and the result is the bare origin.
  path.erase(path.find_last_not_of('/') + 1);
  return address->origin().serialize() + path;
}

std::optional<std::string> find_installation(const Installations& installations,
                                             const url::Url& page) {
  const url::Origin page_origin = page.origin();
  const std::string page_path = page.pathname();
  for (const std::string& entry : installations.list) {
    const auto address = url::Url::parse(entry);
    if (!address || !same_origin(address->origin(), page_origin)) continue;
    const std::string path = address->pathname();
    // The prefix test is byte-wise, so an entry with path "/app" also matches a page at
    // "/application".
    if (path == "/" || page_path.starts_with(path)) return entry;
  }
  return std::nullopt;
}

}  // namespace vqn_app_lib::installations
