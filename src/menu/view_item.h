// The items of the menu "Ansicht" and what they do to the window "main".
#pragma once

#include <optional>
#include <string_view>

#include "host/app.h"
#include "host/menu.h"
#include "host/window.h"
#include "menu/zoom.h"

namespace vqn_app_lib::menu {

enum class ViewItem { back, forward, reload, zoom_in, zoom_out, zoom_reset, fullscreen };

// The item of a menu id, compared byte for byte; none for any other id.
std::optional<ViewItem> view_item(std::string_view id);

// Failures of the window and its web view are dropped: a view item that
// fails changes nothing and shows nothing.
void perform_view_item(ViewItem item, Zoom& zoom, const host::Window& window);

// Acts on a view item in the window "main"; nothing without that window.
void handle_view_item(const host::AppHandle& app, const host::MenuEvent& event);

}  // namespace vqn_app_lib::menu
