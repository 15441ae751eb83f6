// The shell's menu bar: "Installation", "Bearbeiten", "Ansicht", "Hilfe".
#pragma once

#include "host/app.h"
#include "host/menu.h"
#include "host/result.h"

namespace vqn_app_lib::menu {

// The menu bar for the product; an item the host cannot create fails the
// whole bar.
host::Result<host::MenuBar> menu_bar(const host::ProductInfo& product);

// The application's menu builder.
host::Result<host::MenuBar> build(const host::AppHandle& app);

}  // namespace vqn_app_lib::menu
