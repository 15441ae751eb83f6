/*
 * Returns views into the input's own storage, so the pieces are valid only while that storage
 * lives. Each delimiter ends a piece, so "a." gives "a" and "".
 */
#include "strictly_split.h"

namespace url {

std::vector<std::string_view> strictly_split(std::string_view input, char delimiter) {
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  for (std::size_t found = input.find(delimiter); found != std::string_view::npos;
       found = input.find(delimiter, start)) {
    pieces.push_back(input.substr(start, found - start));
    start = found + 1;
  }
  pieces.push_back(input.substr(start));
  return pieces;
}

}  // namespace url
