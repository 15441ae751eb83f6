/*
 * Builds one 128-entry flag table per EncodeSet at compile time and uses it to percent-encode
 * bytes; bytes of 0x80 and above count as members of every set without a lookup. percent_decode
 * does not use the tables and turns each "%" and two hex digits into one byte.
 */
#include "percent_encoding.h"

#include <array>
#include <cstddef>

namespace url {

namespace {

constexpr std::size_t set_count = 8;
using Table = std::array<bool, 128>;

// The table is taken by value, so each set adds characters to a copy and the set it builds on
// stays unchanged.
constexpr Table with(Table table, std::string_view extra) {
  for (const char c : extra) table[static_cast<unsigned char>(c)] = true;
  return table;
}

constexpr Table c0_control_table() {
  Table table{};
  for (int c = 0; c <= 0x1F; ++c) table[c] = true;
  table[0x7F] = true;  // "greater than U+007E"
  return table;
}

constexpr std::array<Table, set_count> build_tables() {
  const Table c0 = c0_control_table();
  const Table fragment = with(c0, " \"<>`");
  const Table query = with(c0, " \"#<>");
  const Table special_query = with(query, "'");
  const Table path = with(query, "?^`{}");
  const Table userinfo = with(path, "/:;=@[\\]|");
  const Table component = with(userinfo, "$%&+,");
  const Table form = with(component, "!'()~");
  // The order must match EncodeSet, because in_encode_set indexes this array by the enum's value.
  return {c0, fragment, query, special_query, path, userinfo, component, form};
}

constexpr std::array<Table, set_count> tables = build_tables();

int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

}  // namespace

bool in_encode_set(unsigned char byte, EncodeSet set) {
  // Checking 0x80 first keeps the lookup inside the 128 entries.
  return byte >= 0x80 || tables[static_cast<std::size_t>(set)][byte];
}

void append_percent_encoded(std::string& output, unsigned char byte, EncodeSet set) {
  if (!in_encode_set(byte, set)) {
    output.push_back(static_cast<char>(byte));
    return;
  }
  // Upper-case hex digits: byte 0x2F becomes "%2F".
  constexpr std::string_view hex = "0123456789ABCDEF";
  output.push_back('%');
  output.push_back(hex[byte >> 4]);
  output.push_back(hex[byte & 0xF]);
}

void append_percent_encoded(std::string& output, std::string_view bytes, EncodeSet set) {
  for (const char c : bytes) append_percent_encoded(output, static_cast<unsigned char>(c), set);
}

std::string percent_decode(std::string_view input) {
  std::string output;
  output.reserve(input.size());
  for (std::size_t i = 0; i < input.size(); ++i) {
    // A "%" not followed by two hex digits is copied unchanged: "%zz" stays "%zz", while "%41b"
    // becomes "Ab".
    if (input[i] == '%' && i + 2 < input.size() && hex_value(input[i + 1]) >= 0 &&
        hex_value(input[i + 2]) >= 0) {
      output.push_back(static_cast<char>(hex_value(input[i + 1]) * 16 + hex_value(input[i + 2])));
      i += 2;
    } else {
      output.push_back(input[i]);
    }
  }
  return output;
}

}  // namespace url
