/*
 * Checks the permissions of a context built from an empty asset table: which command keys are
 * allowed and for whom, how calls from pages are judged, and what the permission manifests hold.
 * The context is built on first use by any test and then shared; allowed_for and permission look
 * things up in it for the tests. Parameterised cases print as command, page kind and window, or as
 * manifest and identifier.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "config/app_context.h"

namespace {

const host::AppContext& context() {
  // A function-local static, built on the first call and kept to the end of the program, so the
  // pointers that permission returns stay valid.
  static const auto built = vqn_app_lib::config::build_context({});
  return built;
}

// The framework's default commands, by group.
const std::map<std::string, std::vector<std::string>> granted_commands{
    {"app",
     {"bundle_type", "host_version", "identifier", "name", "register_listener", "remove_listener",
      "supports_multiple_windows", "version"}},
    {"event", {"emit", "emit_to", "listen", "unlisten"}},
    {"image", {"from_bytes", "from_path", "new", "rgba", "size"}},
    {"menu",
     {"append",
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
      "text"}},
    {"path",
     {"basename", "dirname", "extname", "is_absolute", "join", "normalize", "resolve",
      "resolve_directory"}},
    {"resources", {"close"}},
    {"tray",
     {"get_by_id", "new", "remove_by_id", "set_icon", "set_icon_as_template",
      "set_icon_with_as_template", "set_menu", "set_show_menu_on_left_click", "set_temp_dir_path",
      "set_title", "set_tooltip", "set_visible"}},
    {"webview",
     {"get_all_webviews", "internal_toggle_devtools", "webview_position", "webview_size"}},
    {"window",
     {"activity_name",      "available_monitors", "current_monitor", "cursor_position",
      "get_all_windows",    "inner_position",     "inner_size",      "internal_toggle_maximize",
      "is_always_on_top",   "is_closable",        "is_decorated",    "is_enabled",
      "is_focused",         "is_fullscreen",      "is_maximizable",  "is_maximized",
      "is_minimizable",     "is_minimized",       "is_resizable",    "is_visible",
      "monitor_from_point", "outer_position",     "outer_size",      "primary_monitor",
      "scale_factor",       "scene_identifier",   "theme",           "title"}},
};

TEST(PermissionTable, GrantsExactlyTheDefaultCommandsInKeyOrder) {
  std::vector<std::string> expected;
  for (const auto& [group, commands] : granted_commands) {
    for (const auto& command : commands) {
      // Each key has the form plugin:<group>|<command>, for example plugin:window|title.
      expected.push_back(std::string("plugin:").append(group).append("|").append(command));
    }
  }
  // Sorted as whole strings; since no group name is a prefix of another, the keys of one group
  // stay together.
  std::ranges::sort(expected);
  // 8 app, 4 event, 5 image, 22 menu, 8 path, 1 resources, 12 tray, 4 webview and 28 window
  // commands make 92.
  ASSERT_EQ(expected.size(), 92U);

  std::vector<std::string> keys;
  for (const auto& entry : context().permissions.allowed) {
    keys.push_back(entry.first);
  }
  // The keys are taken in the table's own iteration order, so this also requires that order to be
  // ascending.
  EXPECT_EQ(keys, expected);
}

TEST(PermissionTable, EachGrantIsForLocalPagesOfTheWindowMain) {
  for (const auto& [key, grants] : context().permissions.allowed) {
    // Exactly one grant per key, so allowed_for below decides on that single grant.
    ASSERT_EQ(grants.size(), 1U) << key;
    const auto& grant = grants.front();
    EXPECT_EQ(grant.context, host::ExecutionContext::local) << key;
    ASSERT_EQ(grant.window_patterns.size(), 1U) << key;
    EXPECT_EQ(grant.window_patterns.front().text(), "main") << key;
    EXPECT_TRUE(grant.webview_patterns.empty()) << key;
  }
}

using enum host::ExecutionContext;

// Whether a page of this kind in the window with this label may call the command.
bool allowed_for(std::string_view command, host::ExecutionContext page, std::string_view window) {
  const auto& allowed = context().permissions.allowed;
  // A command without a key in the table is refused before any grant is looked at; the last call
  // case, installations, is such a command.
  const auto found = allowed.find(std::string(command));
  if (found == allowed.end()) {
    return false;
  }
  // Allowed when some grant is for the same kind of page and one of its window patterns matches
  // the label; since every grant is local, a remote page fails for every key.
  return std::ranges::any_of(found->second, [&](const host::CommandGrant& grant) {
    return grant.context == page && std::ranges::any_of(grant.window_patterns, [&](const auto& p) {
             return p.matches(window);
           });
  });
}

struct CallCase {
  const char* command;
  host::ExecutionContext page;
  const char* window;
  bool allowed;
};

void PrintTo(const CallCase& c, std::ostream* out) {
  *out << c.command << " from a " << (c.page == local ? "local" : "remote") << " page in "
       << c.window;
}

class PermissionCheck : public testing::TestWithParam<CallCase> {};

TEST_P(PermissionCheck, AllowsOnlyGrantedCommandsInMain) {
  const auto& [command, page, window, allowed] = GetParam();
  EXPECT_EQ(allowed_for(command, page, window), allowed) << command << " in " << window;
}

// The cases expect the label to match main exactly, so Main and main2 are refused. Commands
// outside the default sets, such as set_title, close or exit, and the dialog, opener, deep-link
// and updater commands are refused even for a local page in main.
INSTANTIATE_TEST_SUITE_P(
    Calls, PermissionCheck,
    testing::Values(CallCase{"plugin:event|listen", local, "main", true},
                    CallCase{"plugin:window|title", local, "main", true},
                    CallCase{"plugin:window|title", remote, "main", false},
                    CallCase{"plugin:event|listen", remote, "main", false},
                    CallCase{"plugin:window|title", local, "Main", false},
                    CallCase{"plugin:window|title", local, "main2", false},
                    CallCase{"plugin:event|listen", local, "settings", false},
                    CallCase{"plugin:window|set_title", local, "main", false},
                    CallCase{"plugin:window|close", local, "main", false},
                    CallCase{"plugin:webview|create_webview", local, "main", false},
                    CallCase{"plugin:app|exit", local, "main", false},
                    CallCase{"plugin:dialog|message", local, "main", false},
                    CallCase{"plugin:opener|open_url", local, "main", false},
                    CallCase{"plugin:deep-link|get_current", local, "main", false},
                    CallCase{"plugin:updater|check", local, "main", false},
                    CallCase{"installations", remote, "main", false}));

TEST(PermissionManifests, CoverTheFrameworkGroupsAndServices) {
  std::map<std::string, std::vector<std::string>> default_sets;
  std::vector<std::string> keys;
  // Manifests are collected in the order the context holds them: core first, then the core groups
  // and the plugin services in ascending order.
  for (const auto& manifest : context().manifests) {
    keys.push_back(manifest.key);
    default_sets.emplace(manifest.key, manifest.default_set);
  }
  EXPECT_EQ(keys,
            (std::vector<std::string>{"core", "core:app", "core:event", "core:image", "core:menu",
                                      "core:path", "core:resources", "core:tray", "core:webview",
                                      "core:window", "deep-link", "dialog", "opener", "updater"}));
  using Ids = std::vector<std::string>;
  // The default set of core lists the groups' default sets in its own order, not sorted.
  EXPECT_EQ(default_sets["core"],
            (Ids{"core:path:default", "core:event:default", "core:window:default",
                 "core:webview:default", "core:app:default", "core:image:default",
                 "core:resources:default", "core:menu:default", "core:tray:default"}));
  // Though allow-get-current is in this default set, the table holds only the core groups' keys,
  // so the call case for plugin:deep-link|get_current above expects a refusal.
  EXPECT_EQ(default_sets["deep-link"], (Ids{"allow-get-current"}));
  EXPECT_EQ(default_sets["dialog"], (Ids{"allow-message", "allow-save", "allow-open"}));
  EXPECT_EQ(default_sets["opener"],
            (Ids{"allow-open-url", "allow-reveal-item-in-dir", "allow-default-urls"}));
  EXPECT_EQ(default_sets["updater"],
            (Ids{"allow-check", "allow-download", "allow-download-and-install", "allow-install"}));
}

// Returns the first permission with this identifier inside the manifest with this key, or nullptr
// when either is missing, which the tests turn into an assertion failure.
const host::Permission* permission(std::string_view manifest_key, std::string_view id) {
  for (const auto& manifest : context().manifests) {
    if (manifest.key != manifest_key) {
      continue;
    }
    for (const auto& p : manifest.permissions) {
      if (p.identifier == id) {
        return &p;
      }
    }
  }
  return nullptr;
}

using Names = std::vector<std::string>;

struct PermissionCase {
  const char* manifest;
  const char* id;
  Names allows;
  Names denies;
};

void PrintTo(const PermissionCase& c, std::ostream* out) { *out << c.manifest << ":" << c.id; }

class ManifestPermission : public testing::TestWithParam<PermissionCase> {};

TEST_P(ManifestPermission, NamesItsCommands) {
  const auto& [manifest, id, allows, denies] = GetParam();
  const auto* found = permission(manifest, id);
  ASSERT_TRUE(found);
  // Exact vector equality, so both the order and any extra command make the test fail.
  EXPECT_EQ(found->commands_allowed, allows);
  EXPECT_EQ(found->commands_denied, denies);
}

// Identifiers spell the command with hyphens; asking and confirming are
// message dialogs.
INSTANTIATE_TEST_SUITE_P(
    Permissions, ManifestPermission,
    testing::Values(PermissionCase{"core:event", "allow-emit-to", {"emit_to"}, {}},
                    PermissionCase{"core:event", "deny-emit-to", {}, {"emit_to"}},
                    PermissionCase{"core:window", "allow-is-fullscreen", {"is_fullscreen"}, {}},
                    PermissionCase{"dialog", "allow-message", {"message"}, {}},
                    PermissionCase{"dialog", "allow-ask", {"message"}, {}},
                    PermissionCase{"dialog", "allow-confirm", {"message"}, {}},
                    PermissionCase{"dialog", "deny-ask", {}, {"message"}},
                    PermissionCase{"dialog", "deny-confirm", {}, {"message"}},
                    PermissionCase{"opener", "deny-open-url", {}, {"open_url"}},
                    PermissionCase{
                        "updater", "allow-download-and-install", {"download_and_install"}, {}}));

TEST(PermissionManifests, OpenerDefaultUrlsAreAScopeWithoutCommands) {
  const auto* urls = permission("opener", "allow-default-urls");
  ASSERT_TRUE(urls);
  EXPECT_TRUE(urls->commands_allowed.empty());
  // Scope entries are JSON texts compared as strings, so key spelling and the absence of blanks
  // must match exactly.
  EXPECT_EQ(urls->scope_allowed,
            (std::vector<std::string>{R"({"url":"mailto:*"})", R"({"url":"tel:*"})",
                                      R"({"url":"http://*"})", R"({"url":"https://*"})"}));
}

}  // namespace
