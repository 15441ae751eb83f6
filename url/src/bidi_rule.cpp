/*
 * Checks a domain against the bidi rule in two passes. directions_of walks each label's UTF-8 once
 * and folds the bidi class of every code point into bit masks, and label_satisfies_bidi_rule tests
 * those masks against the conditions. satisfies_bidi_rule gathers the masks of all labels first,
 * because a label must keep the rule only when some label of the domain holds R, AL or AN.
 */
#include "bidi_rule.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "strictly_split.h"

namespace url {

namespace {

// Each bidi class becomes one bit, so a set of classes is an OR of masks and a membership test is
// a single AND.
constexpr std::uint32_t mask(UCharDirection direction) { return U_MASK(direction); }

constexpr std::uint32_t left_to_right = mask(U_LEFT_TO_RIGHT);
constexpr std::uint32_t right_to_left = mask(U_RIGHT_TO_LEFT);
constexpr std::uint32_t arabic_letter = mask(U_RIGHT_TO_LEFT_ARABIC);
constexpr std::uint32_t arabic_number = mask(U_ARABIC_NUMBER);
constexpr std::uint32_t european_number = mask(U_EUROPEAN_NUMBER);
constexpr std::uint32_t nonspacing_mark = mask(U_DIR_NON_SPACING_MARK);
// Classes that a label of either direction may hold anywhere: ES, CS, ET, ON, BN and NSM.
constexpr std::uint32_t neutrals_and_separators =
    mask(U_EUROPEAN_NUMBER_SEPARATOR) | mask(U_COMMON_NUMBER_SEPARATOR) |
    mask(U_EUROPEAN_NUMBER_TERMINATOR) | mask(U_OTHER_NEUTRAL) | mask(U_BOUNDARY_NEUTRAL) |
    nonspacing_mark;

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
    // NOLINTNEXTLINE(readability-simplify-subscript-expr): ICU's macro indexes the pointer it gets
    U8_NEXT(label.data(), i, length, code_point);
    const std::uint32_t direction = mask(u_charDirection(code_point));
    // Every mask has a bit set, so all is zero only before the first code point and first records
    // that code point's class.
    if (directions.all == 0) directions.first = direction;
    if (direction != nonspacing_mark) directions.last_but_marks = direction;
    directions.all |= direction;
  }
  // A label of marks only has nothing else to end on, so its first class (NSM) stands in and fails
  // the end check of both branches.
  if (directions.last_but_marks == 0) directions.last_but_marks = directions.first;
  return directions;
}

bool label_satisfies_bidi_rule(const LabelDirections& label) {
  if (label.all == 0) return true;  // empty labels are not checked
  // Example: "1a" starts with EN, not L, so it takes the RTL branch and fails condition 1.
  if ((label.first & left_to_right) != 0) {
    // LTR label: conditions 5 and 6.
    return (label.all & ~(left_to_right | european_number | neutrals_and_separators)) == 0 &&
           (label.last_but_marks & (left_to_right | european_number)) != 0;
  }
  // Condition 1, then conditions 2 to 4 of an RTL label.
  return (label.first & (right_to_left | arabic_letter)) != 0 &&
         (label.all & ~(right_to_left | arabic_letter | arabic_number | european_number |
                        neutrals_and_separators)) == 0 &&
         (label.last_but_marks &
          (right_to_left | arabic_letter | european_number | arabic_number)) != 0 &&
         (label.all & (european_number | arabic_number)) != (european_number | arabic_number);
}

}  // namespace

bool satisfies_bidi_rule(std::string_view domain) {
  std::vector<LabelDirections> labels;
  for (const std::string_view label : strictly_split(domain, '.')) {
    labels.push_back(directions_of(label));
  }
  const bool is_bidi_domain = std::ranges::any_of(labels, [](const LabelDirections& label) {
    return (label.all & (right_to_left | arabic_letter | arabic_number)) != 0;
  });
  return !is_bidi_domain || std::ranges::all_of(labels, label_satisfies_bidi_rule);
}

}  // namespace url
