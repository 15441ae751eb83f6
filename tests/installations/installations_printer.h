// Lets test failures show Installations as their compact JSON.
#pragma once

#include <ostream>

#include "installations/installations.h"

namespace vqn_app_lib::installations {

inline void PrintTo(const Installations& value, std::ostream* out) { *out << value.to_json(); }

}  // namespace vqn_app_lib::installations
