#include "host/context.h"

namespace host {
namespace {

// A bracket expression "[...]" or "[!...]" starting at text[at]. The first
// member may be ']' itself; "a-z" is a range, '-' first or last is literal.
struct CharClass {
  bool negated = false;
  std::string_view members;  // between the opening (and '!') and the closing ']'
  std::size_t end = 0;       // index just past the closing ']'
};

std::optional<CharClass> read_class(std::string_view text, std::size_t at) {
  CharClass found;
  std::size_t first = at + 1;
  if (first < text.size() && text[first] == '!') {
    found.negated = true;
    ++first;
  }
  const auto close = text.find(']', first + 1);
  if (first >= text.size() || close == std::string_view::npos) {
    return std::nullopt;
  }
  found.members = text.substr(first, close - first);
  found.end = close + 1;
  return found;
}

bool class_contains(const CharClass& cls, char c) {
  const auto& members = cls.members;
  bool hit = false;
  for (std::size_t i = 0; i < members.size() && !hit; ++i) {
    if (i + 2 < members.size() && members[i + 1] == '-') {
      hit = members[i] <= c && c <= members[i + 2];
      i += 2;
    } else {
      hit = members[i] == c;
    }
  }
  return hit != cls.negated;
}

bool ranges_valid(const CharClass& cls) {
  const auto& members = cls.members;
  for (std::size_t i = 0; i + 2 < members.size(); ++i) {
    if (members[i + 1] == '-') {
      if (members[i] > members[i + 2]) {
        return false;
      }
      i += 2;
    }
  }
  return true;
}

// Matches one pattern element at pattern[at] against c; returns the index of
// the next element, or nothing when c does not match.
std::optional<std::size_t> match_one(std::string_view pattern, std::size_t at, char c) {
  if (pattern[at] == '?') {
    return at + 1;
  }
  if (pattern[at] == '[') {
    const auto cls = read_class(pattern, at);
    if (!class_contains(*cls, c)) {
      return std::nullopt;
    }
    return cls->end;
  }
  if (pattern[at] != c) {
    return std::nullopt;
  }
  return at + 1;
}

}  // namespace

std::optional<GlobPattern> GlobPattern::compile(std::string_view pattern) {
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] != '[') {
      continue;
    }
    const auto cls = read_class(pattern, i);
    if (!cls || !ranges_valid(*cls)) {
      return std::nullopt;
    }
    i = cls->end - 1;
  }
  return GlobPattern(std::string(pattern));
}

// Labels are ASCII, so the match works byte by byte. '*' keeps one
// backtracking point: on a mismatch the last star takes one more byte.
bool GlobPattern::matches(std::string_view label) const {
  const std::string_view pattern = text_;
  std::size_t at = 0;
  std::size_t label_at = 0;
  std::optional<std::size_t> star_at;
  std::size_t star_label_at = 0;
  while (label_at < label.size()) {
    if (at < pattern.size() && pattern[at] == '*') {
      star_at = ++at;
      star_label_at = label_at;
      continue;
    }
    if (at < pattern.size()) {
      if (const auto next = match_one(pattern, at, label[label_at])) {
        at = *next;
        ++label_at;
        continue;
      }
    }
    if (!star_at) {
      return false;
    }
    at = *star_at;
    label_at = ++star_label_at;
  }
  while (at < pattern.size() && pattern[at] == '*') {
    ++at;
  }
  return at == pattern.size();
}

}  // namespace host
