// Feeds a window's navigation, frame-navigation and page-load hooks from its
// web view.
#pragma once

#include <webkit2/webkit2.h>

#include "gtk_window.h"

namespace host::detail {

// `scripts` is the web view's content manager: it gets the isolated script
// that reports users' clicks inside frames.
void wire_navigation(GtkWindowEngine& engine, WebKitUserContentManager* scripts);

}  // namespace host::detail
