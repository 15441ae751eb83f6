// Application events by name. Listeners run at once on the emitting thread,
// outside the bus's lock, so a listener may emit or listen itself.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/app.h"
#include "host/poison_mutex.h"

namespace host::detail {

class EventBus {
 public:
  void emit(std::string_view name, std::string payload);
  ListenerId listen(std::string name, EventListener listener);
  void unlisten(ListenerId id);

 private:
  struct Entry {
    ListenerId id;
    std::string name;
    std::shared_ptr<EventListener> listener;
  };
  struct Listeners {
    ListenerId next_id = 1;
    std::vector<Entry> entries;
  };
  PoisonMutex<Listeners> listeners_;
};

}  // namespace host::detail
