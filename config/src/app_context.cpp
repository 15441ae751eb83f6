/*
 * Assembles the application context field by field from the config module's builders. The asset
 * table moves into a provider, and the icon comes from two embedded resources, with warnings sent
 * to the host log. The permission table is derived from the manifests stored just before it.
 */
#include "config/app_context.h"

#include "application_icon.h"
#include "built_in_config.h"
#include "config/main_window.h"
#include "config/window_icon.h"
#include "host/log.h"
#include "page_api_scripts.h"
#include "permission_manifests.h"
#include "permission_table.h"

#include <array>

namespace vqn_app_lib::config {

host::AppContext build_context(host::AssetTable assets) {
  host::AppContext context;
  context.config = built_in_config();
  context.assets = std::make_unique<const host::AssetProvider>(std::move(assets));
  // The group is listed first, so where both resources hold an image of one size, the group's copy
  // is the one kept.
  const std::array<std::span<const std::uint8_t>, 2> icon_files{application_icon_group(),
                                                                application_icon_128()};
  context.window_icon =
      load_window_icon(icon_files, [](const std::string& warning) { host::log_warning(warning); });
  context.product_info = product_info(context.config);
  context.manifests = permission_manifests();
  // The framework's default commands, for the start page in the window "main".
  context.permissions = grant_to_local_window(context.manifests, "core:default", main_window_label);
  context.page_api_scripts = page_api_scripts();
  return context;
}

host::AppContext context_thread_body(host::AssetTable assets) {
  return build_context(std::move(assets));
}

}  // namespace vqn_app_lib::config
