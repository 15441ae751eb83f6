/*
 * Decides by scheme whether the main frame, a frame or a new window may load a target, and runs
 * the side effects of that choice. http and https navigations update the installations store: they
 * learn a handover or mark the installation last used. vqn links go to the shell. Foreign schemes
 * reach hand_to_system only after a user act. hand_to_system never passes on the program's own
 * schemes, and it passes file URLs only for folders or files that only_viewed accepts.
 */
#include "lib/shell_rules/navigation.h"

#include <optional>
#include <string>
#include <string_view>

#include "host/log.h"
#include "host/schemes.h"
#include "installations/installation_url.h"
#include "lib/shell_rules/viewable_file.h"

namespace vqn_app_lib::shell_rules {
namespace {

enum class NavigationRoute {
  installation_page,  // http, https: allowed, with bookkeeping
  local_page,         // allowed as it is
  app_link,           // handled by the shell, denied
  own_scheme,         // the program's bridge: denied, never handed on
  foreign,            // handed to the system, denied
};

// By the scheme as the URL parser writes it (lower case).
NavigationRoute route_navigation(std::string_view scheme) {
  // The order matters: app_scheme is matched here as a local page before is_own_scheme is tried,
  // so only bridge_scheme reaches own_scheme.
  if (scheme == "http" || scheme == "https") return NavigationRoute::installation_page;
  if (scheme == host::app_scheme || scheme == "about" || scheme == "blob" || scheme == "data") {
    return NavigationRoute::local_page;
  }
  if (scheme == "vqn") return NavigationRoute::app_link;
  if (is_own_scheme(scheme)) return NavigationRoute::own_scheme;
  return NavigationRoute::foreign;
}

// What a frame may load, by the scheme as the URL parser writes it.
bool web_scheme(std::string_view scheme) {
  // Unlike in route_navigation, app_scheme is not listed here, so a frame cannot load it.
  return scheme == "http" || scheme == "https" || scheme == "about" || scheme == "blob" ||
         scheme == "data";
}

bool program_scheme(std::string_view scheme) { return scheme == "vqn" || is_own_scheme(scheme); }

constexpr std::string_view handover_suffix = "/tenant/handover";

// The path before a closing "/tenant/handover", compared byte for byte.
std::optional<std::string_view> handover_prefix(std::string_view path) {
  // For example, "/a/tenant/handover" gives "/a", and "/tenant/handover" gives an empty prefix.
  if (!path.ends_with(handover_suffix)) return std::nullopt;
  return path.substr(0, path.size() - handover_suffix.size());
}

void learn_handover(const url::Url& target, std::string_view prefix,
                    const std::optional<url::Url>& source, installations::Store& store) {
  // A handover is learned only when the navigation came from a page of a known installation; with
  // no source, nothing is learned.
  if (source && known_installation(store, *source)) {
    host::drop_failure(store.learn_handover(target, prefix),
                       "bookkeeping: the list stays as it was, the page loads");
  }
}

void mark_last_used(const url::Url& target, installations::Store& store) {
  // Only a page of a stored installation is marked as last used.
  if (auto entry = known_installation(store, target)) {
    host::drop_failure(store.set_last(*entry),
                       "bookkeeping: the list stays as it was, the page loads");
  }
}

}  // namespace

std::optional<std::string> known_installation(installations::Store& store, const url::Url& page) {
  // Each call takes a fresh snapshot of the store.
  return installations::find_installation(store.snapshot(), page);
}

bool is_own_scheme(std::string_view scheme) {
  return scheme == host::app_scheme || scheme == host::bridge_scheme;
}

void hand_to_system(const url::Url& target, const SystemHandler& system) {
  // The program's own schemes are never handed to the system.
  if (is_own_scheme(target.scheme())) return;
  if (target.scheme() == "file") {
    // A file URL is opened only when it is a folder or when only_viewed accepts the kind found.
    const std::optional<host::FileKind> kind = system.file_kind(target);
    // A folder opens in the file manager, which runs nothing.
    if (!(kind && kind->folder) && !only_viewed(kind)) return;
  }
  system.open(target);
}

bool decide_navigation(const url::Url& target, const std::optional<url::Url>& source, bool user_act,
                       installations::Store& store, const NavigationEffects& effects) {
  switch (route_navigation(target.scheme())) {
    case NavigationRoute::installation_page: {
      const std::string path = target.pathname();
      // Only a path that ends in "/tenant/handover", byte for byte, counts as a handover; any
      // other page marks its installation as last used.
      if (const auto prefix = handover_prefix(path)) {
        learn_handover(target, *prefix, source, store);
      } else {
        mark_last_used(target, store);
      }
      // Failures in the bookkeeping are dropped, so the page loads either way.
      return true;
    }
    case NavigationRoute::local_page: return true;
    case NavigationRoute::app_link: effects.handle_app_link(target); return false;
    case NavigationRoute::own_scheme: return false;
    case NavigationRoute::foreign:
      // Without a user act, a foreign target is denied without any effect.
      if (user_act) effects.open_with_system(target);
      return false;
  }
  // This is reached only by a value outside the listed routes, which is denied.
  return false;
}

bool wants_page_script(installations::Store& store, const url::Url& page) {
  return known_installation(store, page).has_value();
}

bool decide_frame_navigation(const url::Url& target, bool clicked,
                             const std::function<void(const url::Url&)>& open_with_system) {
  const std::string_view scheme = target.scheme();
  if (web_scheme(scheme)) return true;
  // A clicked target that is neither web nor the program's own goes to the system; a frame never
  // loads it.
  if (clicked && !program_scheme(scheme)) open_with_system(target);
  return false;
}

bool decide_new_window(const url::Url& target, bool user_gesture, installations::Store& store,
                       const std::function<void(const url::Url&)>& open_with_system) {
  if (is_own_scheme(target.scheme())) return false;
  // The target's installation must already be stored; nothing is learned or marked here.
  if (known_installation(store, target)) return true;
  if (user_gesture) open_with_system(target);
  return false;
}

}  // namespace vqn_app_lib::shell_rules
