// Feeds a window's navigation, frame-navigation and page-load hooks from its
// web view.
#pragma once

#include <webkit2/webkit2.h>

#include <optional>

#include "gtk_window.h"
#include "url/url.h"

namespace host::detail {

// `scripts` is the web view's content manager: it gets the isolated script
// that reports users' clicks inside frames.
void wire_navigation(GtkWindowEngine& engine, WebKitUserContentManager* scripts);

// Records a navigation decision in the debug trace: who navigates ("main frame",
// "frame", "new window"), where to (none: no valid address) and the answer.
void trace_navigation(const char* navigating, const std::optional<url::Url>& target, bool allowed);

}  // namespace host::detail
