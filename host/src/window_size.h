// The sizes a window opens with. They are the web view's: the window adds
// its menu bar, and on some systems a title bar it draws itself, around it.
#pragma once

namespace host::detail {

struct Size {
  int width = 0;
  int height = 0;
  bool operator==(const Size&) const = default;
};

struct ViewSizes {
  Size size;     // when the window opens
  Size minimum;  // the least the user can shrink it to
  bool operator==(const ViewSizes&) const = default;
};

// Fits a web view into `work_area` (the monitor's area free of panels) with
// `chrome` (what the window adds around the view) added. The view opens no
// smaller than `minimum` and the whole window no larger than the work area;
// where the work area is too small even for the minimum, the minimum gives
// way, so that the window can still be shrunk to fit.
ViewSizes fit_view(Size wanted, Size minimum, Size chrome, Size work_area);

// The least side WebKit gives a window that a page opens.
constexpr int least_asked_side = 100;

// The size a page asked for its new window, as WebKit reports it, with each
// side that the page did not name taken from `fallback`. WebKit reports such
// a side as the side of the window that asked (`opener`), for a window.open
// without a size, or as its least side, for the context menu's "Open Link in
// New Window".
Size asked_or(Size asked, Size opener, Size fallback);

}  // namespace host::detail
