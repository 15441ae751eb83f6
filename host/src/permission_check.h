// Whether a page may make a bridge call, by the permission table.
#pragma once

#include <string_view>

#include "host/context.h"
#include "host/result.h"

namespace host::detail {

struct Caller {
  bool local = false;  // the page is one of the embedded local pages
  std::string_view window_label;
  std::string_view webview_label;
};

// "plugin:" commands need a fitting grant; other commands (the app's own)
// pass unchecked from local pages and need a grant from any other page.
// Refused: "Command <name> not allowed by ACL".
Status check_permission(const PermissionTable& table, std::string_view command,
                        const Caller& caller);

// The answer to every refused call.
Error not_allowed(std::string_view command);

}  // namespace host::detail
