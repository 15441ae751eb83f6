// The link text the start page acts on next: "switch", or "pair?" and a query.
#pragma once

#include <optional>
#include <string>

#include "host/poison_mutex.h"

namespace vqn_app_lib::shell_rules {

struct PendingLink : host::PoisonMutex<std::optional<std::string>> {};

// Replaces a link the start page has not taken yet. A poisoned lock keeps
// what it holds.
void store_pending_link(PendingLink& pending, std::string link_text);

// Takes the link out, leaving none. A poisoned lock answers none and leaves
// the link where it is.
std::optional<std::string> take_pending_link(PendingLink& pending);

}  // namespace vqn_app_lib::shell_rules
