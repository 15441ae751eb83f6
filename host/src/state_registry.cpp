#include "state_registry.h"

namespace host::detail {

void* StateRegistry::find(std::type_index type) {
  auto values = values_.lock();
  auto found = values->find(type);
  return found == values->end() ? nullptr : found->second.get();
}

bool StateRegistry::add(std::type_index type, std::shared_ptr<void> value) {
  return values_.lock()->try_emplace(type, std::move(value)).second;
}

}  // namespace host::detail
