// The application's menu-event listener: every own item the user chooses.
#pragma once

#include "host/app.h"
#include "host/menu.h"

namespace vqn_app_lib::shell_handlers {

void handle_menu_event(const host::AppHandle& app, const host::MenuEvent& event);

}  // namespace vqn_app_lib::shell_handlers
