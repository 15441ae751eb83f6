/*
 * Repairs and cuts byte strings as UTF-8: to_valid_utf8 walks the input one sequence at a time,
 * copying each well-formed sequence and writing one replacement for each ill-formed subpart, and
 * utf8_prefix cuts valid text at a byte limit without splitting a character.
 */
#include "lib/utf8_text.h"

namespace vqn_app_lib {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

bool is_continuation(unsigned char byte) { return (byte & 0xC0U) == 0x80U; }

// Length of the well-formed sequence at the start of bytes, or the length of
// its maximal ill-formed subpart as a negative number (at least 1 byte).
int sequence_length(std::string_view bytes) {
  // Precondition: bytes is not empty; to_valid_utf8 calls this only while input remains.
  const auto lead = static_cast<unsigned char>(bytes[0]);
  if (lead < 0x80U) return 1;
  int length = 0;
  // low and high bound only the second byte; the narrower ranges below reject overlong forms for
  // E0 and F0, surrogates for ED and code points above U+10FFFF for F4.
  unsigned char low = 0x80U;
  unsigned char high = 0xBFU;
  if (lead >= 0xC2U && lead <= 0xDFU) {
    length = 2;
  } else if (lead >= 0xE0U && lead <= 0xEFU) {
    length = 3;
    if (lead == 0xE0U) low = 0xA0U;
    if (lead == 0xEDU) high = 0x9FU;  // no surrogates
  } else if (lead >= 0xF0U && lead <= 0xF4U) {
    length = 4;
    if (lead == 0xF0U) low = 0x90U;
    if (lead == 0xF4U) high = 0x8FU;  // nothing above U+10FFFF
  } else {
    // Lead bytes 80 to BF, C0, C1 and F5 to FF start no sequence and count as a one-byte subpart.
    return -1;
  }
  for (int i = 1; i < length; ++i) {
    // -i counts the lead plus the i-1 bytes already accepted: for E2 82 41, 41 fails at i=2, so E2
    // 82 become one replacement and 41 is read again as its own character.
    if (static_cast<std::size_t>(i) >= bytes.size()) return -i;
    const auto byte = static_cast<unsigned char>(bytes[i]);
    const bool in_range = i == 1 ? (byte >= low && byte <= high) : is_continuation(byte);
    if (!in_range) return -i;
  }
  return length;
}

}  // namespace

std::string to_valid_utf8(std::string_view bytes) {
  std::string text;
  // Only a lower bound: a replaced subpart of one or two bytes grows to kReplacement's three
  // bytes.
  text.reserve(bytes.size());
  while (!bytes.empty()) {
    const int length = sequence_length(bytes);
    if (length > 0) {
      text.append(bytes.substr(0, static_cast<std::size_t>(length)));
      bytes.remove_prefix(static_cast<std::size_t>(length));
    } else {
      text.append(kReplacement);
      // Each pass removes at least one byte, so the loop ends.
      bytes.remove_prefix(static_cast<std::size_t>(-length));
    }
  }
  return text;
}

std::string_view utf8_prefix(std::string_view text, std::size_t max_bytes) {
  if (text.size() <= max_bytes) return text;
  std::size_t end = max_bytes;
  while (end > 0 && is_continuation(static_cast<unsigned char>(text[end]))) --end;
  return text.substr(0, end);
}

}  // namespace vqn_app_lib
