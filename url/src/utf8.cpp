/*
 * Turns arbitrary bytes into valid UTF-8, copying each well-formed sequence unchanged and
 * replacing each ill-formed one with U+FFFD. A small state machine tracks how many continuation
 * bytes the current lead still needs and the range the next one must fall in. That range is
 * narrowed only for the first continuation after E0, ED, F0 or F4.
 */
#include "utf8.h"

namespace url {

namespace {
constexpr std::string_view replacement_character = "\xEF\xBF\xBD";
}

std::string utf8_decode_without_bom(std::string_view bytes) {
  std::string output;
  output.reserve(bytes.size());
  int bytes_needed = 0;
  int bytes_seen = 0;
  unsigned char lower_boundary = 0x80;
  unsigned char upper_boundary = 0xBF;
  std::size_t sequence_start = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const auto byte = static_cast<unsigned char>(bytes[i]);
    if (bytes_needed == 0) {
      sequence_start = i;
      if (byte <= 0x7F) {
        output.push_back(static_cast<char>(byte));
      } else if (byte >= 0xC2 && byte <= 0xDF) {
        bytes_needed = 1;
      } else if (byte >= 0xE0 && byte <= 0xEF) {
        // E0 and ED exclude overlong forms and surrogates.
        if (byte == 0xE0) lower_boundary = 0xA0;
        if (byte == 0xED) upper_boundary = 0x9F;
        bytes_needed = 2;
      } else if (byte >= 0xF0 && byte <= 0xF4) {
        // F0 excludes overlong forms, F4 code points above U+10FFFF.
        if (byte == 0xF0) lower_boundary = 0x90;
        if (byte == 0xF4) upper_boundary = 0x8F;
        bytes_needed = 3;
      } else {
        output += replacement_character;
      }
      continue;
    }
    if (byte < lower_boundary || byte > upper_boundary) {
      // The sequence so far is ill-formed; this byte starts afresh.
      bytes_needed = 0;
      bytes_seen = 0;
      lower_boundary = 0x80;
      upper_boundary = 0xBF;
      output += replacement_character;
      // Stepping back rereads the offending byte as a new lead, so C3 41 gives U+FFFD then "A".
      --i;
      continue;
    }
    lower_boundary = 0x80;
    upper_boundary = 0xBF;
    if (++bytes_seen == bytes_needed) {
      output.append(bytes.substr(sequence_start, i - sequence_start + 1));
      bytes_needed = 0;
      bytes_seen = 0;
    }
  }
  // Input ending mid-sequence, such as a trailing E2 82, gets one replacement character.
  if (bytes_needed != 0) output += replacement_character;
  return output;
}

}  // namespace url
