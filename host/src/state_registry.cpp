#include "state_registry.h"

namespace host::detail {

void* StateRegistry::find(std::type_index type) {
  auto values = values_.lock();
  auto found = values->find(type);
  return found == values->end() ? nullptr : found->second.get();
}

// The value is moved into the map; clang-tidy takes try_emplace's forwarding for a const use.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
bool StateRegistry::add(std::type_index type, std::shared_ptr<void> value) {
  return values_.lock()->try_emplace(type, std::move(value)).second;
}

}  // namespace host::detail
