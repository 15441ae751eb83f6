/*
 * Tells whether a string holds a byte that may not appear in a host, or in a domain under the
 * larger set, by scanning its bytes; bytes of 0x80 and above are in neither set.
 */
#include "forbidden_code_points.h"

#include <algorithm>

namespace url {

namespace {

// The explicit length keeps the leading NUL inside the view.
constexpr std::string_view forbidden_host_code_points{"\0\t\n\r #/:<>?@[\\]^|", 17};

bool is_forbidden_host_code_point(char c) {
  return forbidden_host_code_points.find(c) != std::string_view::npos;
}

bool is_forbidden_domain_code_point(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return is_forbidden_host_code_point(c) || byte <= 0x1F || c == '%' || byte == 0x7F;
}

}  // namespace

bool contains_forbidden_host_code_point(std::string_view input) {
  return std::ranges::any_of(input, is_forbidden_host_code_point);
}

bool contains_forbidden_domain_code_point(std::string_view input) {
  return std::ranges::any_of(input, is_forbidden_domain_code_point);
}

}  // namespace url
