/*
 * Cuts UTF-8 text at a byte limit by stepping back from the limit to the start of the character it
 * would split.
 */
#include "lib/shell_rules/utf8_text.h"

namespace vqn_app_lib::shell_rules {
namespace {

// Continuation bytes are 10xxxxxx.
constexpr unsigned continuation_mask = 0xC0U;
constexpr unsigned continuation_bits = 0x80U;

bool is_continuation(unsigned char byte) { return (byte & continuation_mask) == continuation_bits; }

}  // namespace

std::string_view utf8_prefix(std::string_view text, std::size_t max_bytes) {
  if (text.size() <= max_bytes) return text;
  // text[end] exists because size exceeds max_bytes; for "aé" (61 C3 A9) and max_bytes 2, text[2]
  // is a continuation byte, so end becomes 1 and "a" is kept.
  std::size_t end = max_bytes;
  while (end > 0 && is_continuation(static_cast<unsigned char>(text[end]))) --end;
  return text.substr(0, end);
}

}  // namespace vqn_app_lib::shell_rules
