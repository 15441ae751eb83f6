/*
 * Keeps at most one link for the start page behind a poisonable lock: storing overwrites it,
 * taking empties it.
 */
#include "lib/shell_rules/pending_link.h"

#include <utility>

namespace vqn_app_lib::shell_rules {

void store_pending_link(PendingLink& pending, std::string link_text) {
  auto link = pending.lock();
  if (link.poisoned()) return;
  *link = std::move(link_text);
}

std::optional<std::string> take_pending_link(PendingLink& pending) {
  auto link = pending.lock();
  if (link.poisoned()) return std::nullopt;
  // std::exchange hands back the held link and leaves nullopt under the same lock, so a link is
  // taken at most once.
  return std::exchange(*link, std::nullopt);
}

}  // namespace vqn_app_lib::shell_rules
