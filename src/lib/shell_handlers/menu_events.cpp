/*
 * Dispatches menu choices by id: switching opens the start page with "switch", an update check
 * runs on a spawned task with true as its flag, and any other id goes to the view items.
 */
#include "lib/shell_handlers/menu_events.h"

#include "lib/shell_handlers/link_handlers.h"
#include "menu/menu_ids.h"
#include "menu/view_item.h"
#include "update/check_for_updates.h"

namespace vqn_app_lib::shell_handlers {

void handle_menu_event(const host::AppHandle& app, const host::MenuEvent& event) {
  if (event.id == menu::ids::switch_installation) {
    open_start_page(app, "switch");
  } else if (event.id == menu::ids::check_for_updates) {
    app.spawn([app] { update::check_for_updates(app, true); });
  } else {
    menu::handle_view_item(app, event);
  }
}

}  // namespace vqn_app_lib::shell_handlers
