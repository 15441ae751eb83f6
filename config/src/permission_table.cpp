/*
 * Turns a permission reference into a grant table. Resolver starts from the reference and walks
 * through default sets, following qualified entries into other manifests and unqualified ones
 * within the same manifest. It collects a key for every allowed command into an ordered set.
 * grant_to_local_window then gives each key one grant for local pages of the windows matching the
 * label. An unknown manifest or permission name throws invalid_argument.
 */
#include "permission_table.h"

#include <algorithm>
#include <set>
#include <stdexcept>

namespace vqn_app_lib::config {
namespace {

class Resolver {
 public:
  explicit Resolver(const std::vector<host::PermissionManifest>& manifests)
      : manifests_(manifests) {}

  // A qualified reference: "<manifest key>:<permission or set>".
  void add_reference(std::string_view reference) {
    // The last colon splits the reference, so "core:window:default" gives manifest "core:window"
    // and name "default".
    const auto colon = reference.rfind(':');
    if (colon == std::string_view::npos) {
      fail(reference);
    }
    add(manifest(reference.substr(0, colon)), reference.substr(colon + 1));
  }

  [[nodiscard]] const std::set<std::string>& command_keys() const { return command_keys_; }

 private:
  // Within a manifest, an unqualified name is one of its own permissions.
  void add(const host::PermissionManifest& in, std::string_view name) {
    // The name "default" always means the manifest's default set and is never looked up as a
    // permission identifier.
    if (name == "default") {
      for (const auto& entry : in.default_set) {
        if (entry.find(':') != std::string::npos) {
          add_reference(entry);
        } else {
          add(in, entry);
        }
      }
      return;
    }
    const auto found = std::ranges::find(in.permissions, name, &host::Permission::identifier);
    if (found == in.permissions.end()) {
      fail(in.key + ":" + std::string(name));
    }
    // Denied commands are not collected, so reaching a deny- permission adds nothing to the table.
    for (const auto& command : found->commands_allowed) {
      command_keys_.insert(command_key(in.key, command));
    }
  }

  [[nodiscard]] const host::PermissionManifest& manifest(std::string_view key) const {
    const auto found = std::ranges::find(manifests_, key, &host::PermissionManifest::key);
    if (found == manifests_.end()) {
      fail(key);
    }
    return *found;
  }

  // "plugin:" + the group without its "core:" prefix + "|" + the command.
  static std::string command_key(std::string_view manifest_key, std::string_view command) {
    constexpr std::string_view core_prefix = "core:";
    if (manifest_key.starts_with(core_prefix)) {
      manifest_key.remove_prefix(core_prefix.size());
    }
    return "plugin:" + std::string(manifest_key) + "|" + std::string(command);
  }

  [[noreturn]] static void fail(std::string_view reference) {
    throw std::invalid_argument("unknown permission \"" + std::string(reference) + "\"");
  }

  const std::vector<host::PermissionManifest>& manifests_;
  std::set<std::string> command_keys_;
};

}  // namespace

host::PermissionTable grant_to_local_window(const std::vector<host::PermissionManifest>& manifests,
                                            std::string_view reference,
                                            std::string_view window_label) {
  Resolver resolver(manifests);
  resolver.add_reference(reference);

  host::PermissionTable table;
  for (const auto& key : resolver.command_keys()) {
    // Each grant takes its own moved pattern, so the label is compiled once per key. With no keys,
    // it is never compiled and the table is empty.
    auto pattern = host::GlobPattern::compile(window_label);
    if (!pattern) {
      throw std::invalid_argument("invalid window pattern \"" + std::string(window_label) + "\"");
    }
    host::CommandGrant grant;
    grant.context = host::ExecutionContext::local;
    grant.window_patterns.push_back(std::move(*pattern));
    table.allowed.emplace(key, std::vector{std::move(grant)});
  }
  return table;
}

}  // namespace vqn_app_lib::config
