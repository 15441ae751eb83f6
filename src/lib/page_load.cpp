/*
 * record_load_start overwrites the current address under its lock. The page script is wanted only
 * for pages of a stored installation.
 */
#include "lib/page_load.h"

#include "lib/known_installation.h"

namespace vqn_app_lib {

void record_load_start(Current& current, const url::Url& page) { *current.lock() = page; }

bool wants_page_script(installations::Store& store, const url::Url& page) {
  return known_installation(store, page).has_value();
}

}  // namespace vqn_app_lib
