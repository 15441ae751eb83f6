/*
 * Turns the view menu's clicks into actions on the main window. view_item maps a menu id to a
 * ViewItem by a linear search of its seven ids, and perform_view_item applies the item to the web
 * view, to the shared Zoom state or to the window's fullscreen state. Each failure is dropped with
 * the same note that the page stays as it was.
 */
#include "menu/view_item.h"

#include <array>
#include <string_view>
#include <utility>

#include "config/main_window.h"
#include "host/log.h"
#include "menu/menu_ids.h"

namespace vqn_app_lib::menu {

std::optional<ViewItem> view_item(std::string_view id) {
  static constexpr std::array<std::pair<std::string_view, ViewItem>, 7> view_item_ids{{
      {ids::back, ViewItem::back},
      {ids::forward, ViewItem::forward},
      {ids::reload, ViewItem::reload},
      {ids::zoom_in, ViewItem::zoom_in},
      {ids::zoom_out, ViewItem::zoom_out},
      {ids::zoom_reset, ViewItem::zoom_reset},
      {ids::fullscreen, ViewItem::fullscreen},
  }};
  for (const auto& [known, item] : view_item_ids) {
    if (known == id) return item;
  }
  // Ids missing from the table, such as switch or update, give none, and handle_view_item then
  // ignores the event.
  return std::nullopt;
}

void perform_view_item(ViewItem item, Zoom& zoom, const host::Window& window) {
  const host::WebView webview = window.webview();
  static constexpr std::string_view unchanged = "the menu item leaves the page as it was";
  // step_zoom works out the factor from the Zoom state; this callback only applies it to the web
  // view.
  const auto send_zoom = [&webview](double factor) {
    host::drop_failure(webview.set_zoom(factor), unchanged);
  };
  switch (item) {
    // Back and forward run the page's own history script instead of a web view call.
    case ViewItem::back: host::drop_failure(webview.eval("history.back()"), unchanged); return;
    case ViewItem::forward:
      host::drop_failure(webview.eval("history.forward()"), unchanged);
      return;
    case ViewItem::reload: host::drop_failure(webview.reload(), unchanged); return;
    case ViewItem::zoom_in: step_zoom(zoom, ZoomStep::in, send_zoom); return;
    case ViewItem::zoom_out: step_zoom(zoom, ZoomStep::out, send_zoom); return;
    case ViewItem::zoom_reset: step_zoom(zoom, ZoomStep::reset, send_zoom); return;
    case ViewItem::fullscreen: {
      // A state that cannot be read counts as windowed.
      const auto fullscreen = window.is_fullscreen();
      // Sets the opposite of what was read, so a state that cannot be read, counted as windowed,
      // switches fullscreen on.
      host::drop_failure(window.set_fullscreen(!(fullscreen.ok() && fullscreen.value())),
                         unchanged);
      return;
    }
  }
}

void handle_view_item(const host::AppHandle& app, const host::MenuEvent& event) {
  const auto window = app.get_window(config::main_window_label);
  // Without a main window, or for an id that is no view item, the event is dropped.
  if (!window) return;
  const auto item = view_item(event.id);
  if (!item) return;
  perform_view_item(*item, *app.state<Zoom>(), *window);
}

}  // namespace vqn_app_lib::menu
