/*
 * A call passes when it comes from a local page and is not a plugin command, or when some grant
 * listed under the command fits the caller in both context and label.
 */
#include "permission_check.h"

#include <algorithm>
#include <string>

namespace host::detail {

namespace {

bool fits(const CommandGrant& grant, const Caller& caller) {
  // A local grant fits only local callers, and any other grant fits only callers that are not
  // local.
  const bool context_fits = (grant.context == ExecutionContext::local) == caller.local;
  const auto matches = [](std::string_view label) {
    return [label](const GlobPattern& pattern) { return pattern.matches(label); };
  };
  // One matching pattern, whether for the window label or the webview label, is enough.
  return context_fits &&
         (std::ranges::any_of(grant.window_patterns, matches(caller.window_label)) ||
          std::ranges::any_of(grant.webview_patterns, matches(caller.webview_label)));
}

}  // namespace

Status check_permission(const PermissionTable& table, std::string_view command,
                        const Caller& caller) {
  if (caller.local && !command.starts_with("plugin:")) return {};
  // A command absent from the table, or listed with no fitting grant, is refused with not_allowed.
  auto grants = table.allowed.find(std::string(command));
  if (grants != table.allowed.end() &&
      std::ranges::any_of(grants->second,
                          [&](const CommandGrant& grant) { return fits(grant, caller); })) {
    return {};
  }
  return not_allowed(command);
}

Error not_allowed(std::string_view command) {
  return Error{"Command " + std::string(command) + " not allowed by ACL"};
}

}  // namespace host::detail
