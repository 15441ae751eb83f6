/*
 * Works out the web view's opening and minimum sizes for a work area, and which sides of a page's
 * new-window request count as asked.
 */
#include "window_size.h"

#include <algorithm>

namespace host::detail {

ViewSizes fit_view(Size wanted, Size minimum, Size chrome, Size work_area) {
  // A view of at least one pixel even where the chrome alone fills the area.
  const auto fit = [](int wanted_side, int minimum_side, int chrome_side, int area_side) {
    const int room = std::max(area_side - chrome_side, 1);
    // For example, wanted 800, minimum 400, chrome 30 and area 300 leave room 270, so the view
    // opens at 270 and its minimum also drops to 270.
    return std::pair{std::min(std::max(wanted_side, minimum_side), room),
                     std::min(minimum_side, room)};
  };
  const auto [width, minimum_width] =
      fit(wanted.width, minimum.width, chrome.width, work_area.width);
  const auto [height, minimum_height] =
      fit(wanted.height, minimum.height, chrome.height, work_area.height);
  return {{width, height}, {minimum_width, minimum_height}};
}

Size asked_or(Size asked, Size opener, Size fallback) {
  const auto named = [](int side, int opener_side) {
    // A side equal to the opener's also falls back, even when a page really asked for exactly that
    // size.
    return side > least_asked_side && side != opener_side;
  };
  return {named(asked.width, opener.width) ? asked.width : fallback.width,
          named(asked.height, opener.height) ? asked.height : fallback.height};
}

}  // namespace host::detail
