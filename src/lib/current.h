// The address of the page whose load started last in the main web view.
#pragma once

#include <optional>

#include "host/poison_mutex.h"
#include "url/url.h"

namespace vqn_app_lib {

struct Current : host::PoisonMutex<std::optional<url::Url>> {};

}  // namespace vqn_app_lib
