/*
 * Checks that every '%' has two hex digits after it, fails otherwise, and only then decodes the
 * whole text with url::percent_decode.
 */
#include "strict_percent_decode.h"

#include <cctype>

#include "url/url.h"

namespace host::detail {

std::optional<std::string> strict_percent_decode(std::string_view text) {
  // "%%41" fails at the first '%' because the next character is '%', although "%41" alone would
  // decode.
  for (std::size_t at = text.find('%'); at != std::string_view::npos; at = text.find('%', at + 1)) {
    if (at + 2 >= text.size() || std::isxdigit(static_cast<unsigned char>(text[at + 1])) == 0 ||
        std::isxdigit(static_cast<unsigned char>(text[at + 2])) == 0) {
      return std::nullopt;
    }
  }
  return url::percent_decode(text);
}

}  // namespace host::detail
