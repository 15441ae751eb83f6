/*
 * Matches a page against a snapshot copy, so the store's lock is not held during the lookup.
 */
#include "lib/known_installation.h"

#include "installations/installation_url.h"

namespace vqn_app_lib {

std::optional<std::string> known_installation(installations::Store& store, const url::Url& page) {
  return installations::find_installation(store.snapshot(), page);
}

}  // namespace vqn_app_lib
