// Values of the application's state registry, one per type, kept for the
// life of the application.
#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>

#include "host/poison_mutex.h"

namespace host::detail {

class StateRegistry {
 public:
  void* find(std::type_index type);
  // False when a value of that type is there already; the new one is dropped.
  bool add(std::type_index type, std::shared_ptr<void> value);

 private:
  PoisonMutex<std::unordered_map<std::type_index, std::shared_ptr<void>>> values_;
};

}  // namespace host::detail
