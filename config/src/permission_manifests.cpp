/*
 * Builds the catalogues that the grant resolver works from. Each command group becomes a manifest
 * that pairs every command with an allow- and a deny- permission, plus a default set of
 * identifiers. A default-set entry that holds a colon names another manifest's permission or set;
 * any other entry names a permission of the same manifest. The dialog and opener groups add extra
 * permissions after the generated pairs.
 */
#include "permission_manifests.h"

#include <string_view>

namespace vqn_app_lib::config {
namespace {

using Names = std::vector<std::string_view>;

// "allow-" or "deny-" and the command's name with hyphens for underscores.
std::string permission_id(std::string_view kind, std::string_view command) {
  // Only underscores are replaced, so ("allow", "remove_at") gives "allow-remove-at".
  std::string id = std::string(kind) + "-" + std::string(command);
  for (auto& c : id) {
    if (c == '_') {
      c = '-';
    }
  }
  return id;
}

// A permission with the given identifier whose allowed list holds the commands; its denied list is
// left untouched.
host::Permission allowing(std::string identifier, const Names& commands) {
  host::Permission permission;
  permission.identifier = std::move(identifier);
  permission.commands_allowed.assign(commands.begin(), commands.end());
  return permission;
}

// The mirror of allowing: the commands go to the denied list instead.
host::Permission denying(std::string identifier, const Names& commands) {
  host::Permission permission;
  permission.identifier = std::move(identifier);
  permission.commands_denied.assign(commands.begin(), commands.end());
  return permission;
}

// The allow- identifiers in the commands' order, used as a default set that enables every command
// of the group.
std::vector<std::string> allow_ids(const Names& commands) {
  std::vector<std::string> ids;
  for (auto command : commands) {
    ids.push_back(permission_id("allow", command));
  }
  return ids;
}

// Each command yields two permissions, allow first, so n commands give 2n entries. The default set
// is taken as given and is not checked here; the resolver throws on a name that matches nothing
// when it follows the set.
host::PermissionManifest manifest(std::string key, const Names& commands,
                                  std::vector<std::string> default_set) {
  host::PermissionManifest result;
  result.key = std::move(key);
  result.default_set = std::move(default_set);
  for (auto command : commands) {
    result.permissions.push_back(allowing(permission_id("allow", command), {command}));
    result.permissions.push_back(denying(permission_id("deny", command), {command}));
  }
  return result;
}

// A group whose default set allows all of its commands.
host::PermissionManifest allowing_all(std::string key, const Names& commands) {
  return manifest(std::move(key), commands, allow_ids(commands));
}

// The framework's built-in groups as a whole: no commands, only the default
// set that names each group's own default set.
host::PermissionManifest core() {
  // With no commands, this manifest has no permissions of its own. Every entry holds a colon, so
  // the resolver follows each one into the named manifest's default set.
  return manifest("core", {},
                  {"core:path:default", "core:event:default", "core:window:default",
                   "core:webview:default", "core:app:default", "core:image:default",
                   "core:resources:default", "core:menu:default", "core:tray:default"});
}

host::PermissionManifest core_app() {
  const Names queries{"version",         "name",
                      "host_version",    "identifier",
                      "bundle_type",     "register_listener",
                      "remove_listener", "supports_multiple_windows"};
  // The default set allows all eight queries, the same result allowing_all would give.
  return manifest("core:app", queries, allow_ids(queries));
}

host::PermissionManifest core_menu() {
  return allowing_all("core:menu", {"append",
                                    "create_default",
                                    "get",
                                    "insert",
                                    "is_checked",
                                    "is_enabled",
                                    "items",
                                    "new",
                                    "popup",
                                    "prepend",
                                    "remove",
                                    "remove_at",
                                    "set_accelerator",
                                    "set_as_app_menu",
                                    "set_as_help_menu_for_nsapp",
                                    "set_as_window_menu",
                                    "set_as_windows_menu_for_nsapp",
                                    "set_checked",
                                    "set_enabled",
                                    "set_icon",
                                    "set_text",
                                    "text"});
}

host::PermissionManifest core_tray() {
  return allowing_all("core:tray",
                      {"get_by_id", "new", "remove_by_id", "set_icon", "set_icon_as_template",
                       "set_icon_with_as_template", "set_menu", "set_show_menu_on_left_click",
                       "set_temp_dir_path", "set_title", "set_tooltip", "set_visible"});
}

host::PermissionManifest core_window() {
  return allowing_all(
      "core:window",
      {"activity_name",      "available_monitors", "current_monitor", "cursor_position",
       "get_all_windows",    "inner_position",     "inner_size",      "internal_toggle_maximize",
       "is_always_on_top",   "is_closable",        "is_decorated",    "is_enabled",
       "is_focused",         "is_fullscreen",      "is_maximizable",  "is_maximized",
       "is_minimizable",     "is_minimized",       "is_resizable",    "is_visible",
       "monitor_from_point", "outer_position",     "outer_size",      "primary_monitor",
       "scale_factor",       "scene_identifier",   "theme",           "title"});
}

host::PermissionManifest dialog() {
  const Names commands{"message", "open", "save"};
  auto result = manifest("dialog", commands, {"allow-message", "allow-save", "allow-open"});
  // Asking and confirming are message dialogs with other buttons.
  for (const auto* kind : {"ask", "confirm"}) {
    // Through permission_id, "ask" gives "allow-ask" and "deny-ask", both bound to the message
    // command; the default set names neither.
    result.permissions.push_back(allowing(permission_id("allow", kind), {"message"}));
    result.permissions.push_back(denying(permission_id("deny", kind), {"message"}));
  }
  return result;
}

host::PermissionManifest opener() {
  // open_path gets its pair of permissions but is left out of the default set.
  auto result = manifest("opener", {"open_path", "open_url", "reveal_item_in_dir"},
                         {"allow-open-url", "allow-reveal-item-in-dir", "allow-default-urls"});
  // This permission names no commands, only scope entries as JSON text, so resolving it adds no
  // command key to a grant table.
  host::Permission default_urls;
  default_urls.identifier = "allow-default-urls";
  default_urls.scope_allowed = {R"({"url":"mailto:*"})", R"({"url":"tel:*"})",
                                R"({"url":"http://*"})", R"({"url":"https://*"})"};
  result.permissions.push_back(std::move(default_urls));
  return result;
}

}  // namespace

// Manifests are found by key in this order; the fourteen keys are distinct, so the order never
// changes which manifest a reference reaches.
std::vector<host::PermissionManifest> permission_manifests() {
  std::vector<host::PermissionManifest> manifests;
  manifests.push_back(core());
  manifests.push_back(core_app());
  manifests.push_back(allowing_all("core:event", {"emit", "emit_to", "listen", "unlisten"}));
  manifests.push_back(
      allowing_all("core:image", {"from_bytes", "from_path", "new", "rgba", "size"}));
  manifests.push_back(core_menu());
  manifests.push_back(
      allowing_all("core:path", {"basename", "dirname", "extname", "is_absolute", "join",
                                 "normalize", "resolve", "resolve_directory"}));
  manifests.push_back(allowing_all("core:resources", {"close"}));
  manifests.push_back(core_tray());
  manifests.push_back(allowing_all("core:webview", {"get_all_webviews", "internal_toggle_devtools",
                                                    "webview_position", "webview_size"}));
  manifests.push_back(core_window());
  // Only get_current is in the default set; the other three commands have permissions but are not
  // granted by default.
  manifests.push_back(manifest("deep-link",
                               {"get_current", "is_registered", "register", "unregister"},
                               {"allow-get-current"}));
  manifests.push_back(dialog());
  manifests.push_back(opener());
  manifests.push_back(
      allowing_all("updater", {"check", "download", "download_and_install", "install"}));
  return manifests;
}

}  // namespace vqn_app_lib::config
