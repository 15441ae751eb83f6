// Which stored installation a page belongs to, decided on a copy of the list.
#pragma once

#include <optional>
#include <string>

#include "installations/store.h"
#include "url/url.h"

namespace vqn_app_lib {

// The stored entry the page belongs to, in the form the list holds it.
std::optional<std::string> known_installation(installations::Store& store, const url::Url& page);

}  // namespace vqn_app_lib
