// Whether the main web view may go to an address, and the bookkeeping of
// installations on the way.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "installations/store.h"
#include "lib/current.h"
#include "url/url.h"

namespace vqn_app_lib {

enum class NavigationRoute {
  installation_page,  // http, https: allowed, with bookkeeping
  local_page,         // the start page's own scheme, about, blob, data: allowed
  app_link,           // vqn: handled by the shell, denied
  foreign,            // anything else: handed to the system, denied
};

// The route by the scheme as the URL parser writes it (lower case).
NavigationRoute route_navigation(std::string_view scheme);

inline constexpr std::string_view kHandoverSuffix = "/tenant/handover";

// The path before a closing "/tenant/handover" (byte for byte), or none.
std::optional<std::string_view> handover_prefix(std::string_view path);

struct NavigationEffects {
  std::function<void(const url::Url&)> handle_app_link;
  std::function<void(const url::Url&)> open_with_system;
};

// True allows the navigation. An installation page either teaches a tenant
// hand-over (when the current page belongs to a stored installation) or
// marks its installation as last used, never both.
bool decide_navigation(const url::Url& target, installations::Store& store, Current& current,
                       const NavigationEffects& effects);

}  // namespace vqn_app_lib
