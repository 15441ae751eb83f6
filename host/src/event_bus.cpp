/*
 * Keeps named listeners under one lock; emit copies the matching ones out and calls them unlocked,
 * so a listener can listen, unlisten or emit again.
 */
#include "event_bus.h"

#include <algorithm>

namespace host::detail {

void EventBus::emit(std::string_view name, std::string payload) {
  // The shared pointers keep each listener alive while it runs, even if unlisten removes its entry
  // meanwhile.
  std::vector<std::shared_ptr<EventListener>> matching;
  {
    auto listeners = listeners_.lock();
    for (const Entry& entry : listeners->entries) {
      if (entry.name == name) matching.push_back(entry.listener);
    }
  }
  const Event event{std::string(name), std::move(payload)};
  for (const auto& listener : matching) (*listener)(event);
}

ListenerId EventBus::listen(std::string name, EventListener listener) {
  auto listeners = listeners_.lock();
  // Ids start at 1 and only grow, so none is reused; unlistening an unknown id removes nothing.
  const ListenerId id = listeners->next_id++;
  listeners->entries.push_back(
      {id, std::move(name), std::make_shared<EventListener>(std::move(listener))});
  return id;
}

void EventBus::unlisten(ListenerId id) {
  auto listeners = listeners_.lock();
  std::erase_if(listeners->entries, [id](const Entry& entry) { return entry.id == id; });
}

}  // namespace host::detail
