/*
 * Parses the text of an IPv6 host into eight 16-bit pieces and writes them back in canonical form.
 * parse_ipv6 reads the input once through pointer, with c() returning eof past the end. It fills
 * pieces left to right, records in compress the index where "::" stood, and lets a dotted IPv4
 * tail fill the last two pieces. At the end it moves the pieces after compress to the back.
 * serialize_ipv6 picks the zero run to compress, then writes each piece as lower-case hex.
 */
#include "ipv6.h"

#include <cstddef>
#include <utility>

namespace url {

namespace {

constexpr int eof = -1;

int hex_value(int c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool is_digit(int c) { return c >= '0' && c <= '9'; }

}  // namespace

std::optional<Ipv6> parse_ipv6(std::string_view input) {
  Ipv6 address;
  int piece_index = 0;
  std::optional<int> compress;
  std::size_t pointer = 0;
  auto c = [&]() -> int {
    return pointer < input.size() ? static_cast<unsigned char>(input[pointer]) : eof;
  };

  // A leading colon must begin "::"; both colons are consumed and piece 0 stays zero.
  if (c() == ':') {
    if (!input.substr(pointer + 1).starts_with(':')) return std::nullopt;
    pointer += 2;
    compress = ++piece_index;
  }
  while (c() != eof) {
    if (piece_index == 8) return std::nullopt;
    // Each piece consumes the one ":" after it, so a colon here is the second of "::", and a
    // second "::" fails.
    if (c() == ':') {
      if (compress) return std::nullopt;
      ++pointer;
      compress = ++piece_index;
      continue;
    }
    int value = 0;
    int length = 0;
    while (length < 4 && hex_value(c()) >= 0) {
      value = value * 0x10 + hex_value(c());
      ++pointer;
      ++length;
    }
    if (c() == '.') {
      // An embedded IPv4 address fills the last two pieces.
      if (length == 0) return std::nullopt;
      // The hex digits read so far are reread as the first decimal number; a piece_index above 6
      // leaves no room for two pieces.
      pointer -= length;
      if (piece_index > 6) return std::nullopt;
      int numbers_seen = 0;
      while (c() != eof) {
        std::optional<int> ipv4_piece;
        if (numbers_seen > 0) {
          if (c() != '.' || numbers_seen >= 4) return std::nullopt;
          ++pointer;
        }
        if (!is_digit(c())) return std::nullopt;
        while (is_digit(c())) {
          const int number = c() - '0';
          if (!ipv4_piece) {
            ipv4_piece = number;
          } else if (*ipv4_piece == 0) {
            return std::nullopt;  // no leading zeros
          } else {
            ipv4_piece = *ipv4_piece * 10 + number;
          }
          if (*ipv4_piece > 255) return std::nullopt;
          ++pointer;
        }
        address.pieces[piece_index] =
            static_cast<std::uint16_t>(address.pieces[piece_index] * 0x100 + *ipv4_piece);
        ++numbers_seen;
        if (numbers_seen == 2 || numbers_seen == 4) ++piece_index;
      }
      if (numbers_seen != 4) return std::nullopt;
      break;
    }
    if (c() == ':') {
      ++pointer;
      if (c() == eof) return std::nullopt;
    } else if (c() != eof) {
      return std::nullopt;
    }
    address.pieces[piece_index] = static_cast<std::uint16_t>(value);
    ++piece_index;
  }
  // Example "::1": compress is 1 and piece_index is 2, so one swap moves piece 1 to piece 7,
  // giving 0:0:0:0:0:0:0:1.
  if (compress) {
    // Move the pieces after "::" to the end.
    int swaps = piece_index - *compress;
    piece_index = 7;
    while (piece_index != 0 && swaps > 0) {
      std::swap(address.pieces[piece_index], address.pieces[*compress + swaps - 1]);
      --piece_index;
      --swaps;
    }
  } else if (piece_index != 8) {
    return std::nullopt;
  }
  return address;
}

std::string serialize_ipv6(const Ipv6& address) {
  // Find the first longest run of zero pieces longer than one.
  std::optional<int> compress;
  // Starting at 1 lets only runs of two or more count, and the strict comparison keeps the first
  // of equal runs: 1:0:0:2:0:0:0:3 compresses the run at 4, giving "1:0:0:2::3".
  int longest = 1;
  for (int i = 0; i < 8;) {
    int end = i;
    while (end < 8 && address.pieces[end] == 0) ++end;
    if (end - i > longest) {
      longest = end - i;
      compress = i;
    }
    i = end == i ? i + 1 : end;
  }
  std::string output;
  bool ignore0 = false;
  constexpr std::string_view hex = "0123456789abcdef";
  for (int piece_index = 0; piece_index < 8; ++piece_index) {
    if (ignore0 && address.pieces[piece_index] == 0) continue;
    ignore0 = false;
    if (compress == piece_index) {
      output += piece_index == 0 ? "::" : ":";
      ignore0 = true;
      continue;
    }
    std::string piece;
    // The loop runs at least once, so a zero piece prints "0"; digits are prepended from the low
    // nibble, so no leading zeros appear.
    for (int value = address.pieces[piece_index]; piece.empty() || value != 0; value >>= 4) {
      piece.insert(piece.begin(), hex[value & 0xF]);
    }
    output += piece;
    if (piece_index != 7) output.push_back(':');
  }
  return output;
}

}  // namespace url
