// Poisons a lock the way a failing holder does: by leaving it with an exception.
#pragma once

#include <stdexcept>

#include "host/poison_mutex.h"

template <class T>
void poison(host::PoisonMutex<T>& mutex) {
  try {
    auto guard = mutex.lock();
    throw std::runtime_error("holder failed");
  } catch (const std::runtime_error&) {
  }
}
