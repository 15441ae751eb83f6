#include "bidi_rule.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "strictly_split.h"

namespace url {

namespace {

constexpr std::uint32_t mask(UCharDirection direction) { return U_MASK(direction); }

constexpr std::uint32_t kL = mask(U_LEFT_TO_RIGHT);
constexpr std::uint32_t kR = mask(U_RIGHT_TO_LEFT);
constexpr std::uint32_t kAL = mask(U_RIGHT_TO_LEFT_ARABIC);
constexpr std::uint32_t kAN = mask(U_ARABIC_NUMBER);
constexpr std::uint32_t kEN = mask(U_EUROPEAN_NUMBER);
constexpr std::uint32_t kNSM = mask(U_DIR_NON_SPACING_MARK);
constexpr std::uint32_t kNeutralsAndSeparators =
    mask(U_EUROPEAN_NUMBER_SEPARATOR) | mask(U_COMMON_NUMBER_SEPARATOR) |
    mask(U_EUROPEAN_NUMBER_TERMINATOR) | mask(U_OTHER_NEUTRAL) | mask(U_BOUNDARY_NEUTRAL) | kNSM;

struct LabelDirections {
  std::uint32_t first = 0;
  std::uint32_t last_but_marks = 0;  // the last character that is not NSM
  std::uint32_t all = 0;
};

LabelDirections directions_of(std::string_view label) {
  LabelDirections directions;
  const auto length = static_cast<std::int32_t>(label.size());
  for (std::int32_t i = 0; i < length;) {
    UChar32 code_point = 0;
    U8_NEXT(label.data(), i, length, code_point);
    const std::uint32_t direction = mask(u_charDirection(code_point));
    if (directions.all == 0) directions.first = direction;
    if (direction != kNSM) directions.last_but_marks = direction;
    directions.all |= direction;
  }
  if (directions.last_but_marks == 0) directions.last_but_marks = directions.first;
  return directions;
}

bool label_satisfies_bidi_rule(const LabelDirections& label) {
  if (label.all == 0) return true;  // empty labels are not checked
  if ((label.first & kL) != 0) {
    // LTR label: conditions 5 and 6.
    return (label.all & ~(kL | kEN | kNeutralsAndSeparators)) == 0 &&
           (label.last_but_marks & (kL | kEN)) != 0;
  }
  // Condition 1, then conditions 2 to 4 of an RTL label.
  return (label.first & (kR | kAL)) != 0 &&
         (label.all & ~(kR | kAL | kAN | kEN | kNeutralsAndSeparators)) == 0 &&
         (label.last_but_marks & (kR | kAL | kEN | kAN)) != 0 &&
         (label.all & (kEN | kAN)) != (kEN | kAN);
}

}  // namespace

bool satisfies_bidi_rule(std::string_view domain) {
  std::vector<LabelDirections> labels;
  for (const std::string_view label : strictly_split(domain, '.')) {
    labels.push_back(directions_of(label));
  }
  const bool is_bidi_domain = std::ranges::any_of(
      labels, [](const LabelDirections& label) { return (label.all & (kR | kAL | kAN)) != 0; });
  return !is_bidi_domain || std::ranges::all_of(labels, label_satisfies_bidi_rule);
}

}  // namespace url
