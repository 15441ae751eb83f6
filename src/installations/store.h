// The installations of the running program and their file installations.json.
// Every change is made and written under one lock, and written only when it
// changed the data. Other processes may change the file too (without a
// shared session bus each start runs on its own): a write therefore takes
// the file's lock and applies the change to what the file holds now, so no
// process undoes another's change. The data in memory are this process's
// own: what the file held at load, with this process's changes.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/poison_mutex.h"
#include "installations/installations.h"
#include "url/url.h"

namespace vqn_app_lib::installations {

class Store {
 public:
  // Reads <data_folder>/installations.json once; a folder that is not known
  // gives a store that never writes. A file that cannot be read or parsed
  // (not a regular file, larger than any real list, broken) gives the empty
  // default, and is kept under another name before a write replaces it.
  static Store load(std::optional<std::filesystem::path> data_folder);

  // Hands a freshly loaded store to its owner; not for a store in use.
  // Not noexcept: it takes the other store's state under its lock.
  Store(Store&& other);  // NOLINT(performance-noexcept-move-constructor)

  const std::optional<std::filesystem::path>& path() const { return path_; }

  // A copy of the data; the empty default while the lock is poisoned.
  Installations snapshot();

  // The changes. Each goes on with the data as they stand on a poisoned lock.
  std::optional<std::string> remember(std::string_view text);
  void set_last(std::string_view text);
  // Learns the page's origin followed by the path prefix as an installation.
  void learn_handover(const url::Url& page, std::string_view path_prefix);
  void forget(std::string_view text);
  void set_standard(std::optional<std::string_view> text);

 private:
  // A change owns its arguments: it may be applied again to the file later.
  using Change = std::function<void(Installations&)>;

  struct State {
    Installations installations;
    // Changes of this process that have not reached the file yet (a write
    // failed); the next write applies them first, in order.
    std::vector<Change> unsaved;
  };

  Store(std::optional<std::filesystem::path> path, State state);

  void change(Change apply);
  void save(State& state) const;

  friend struct StoreTestAccess;  // lets tests poison the lock

  std::optional<std::filesystem::path> path_;
  host::PoisonMutex<State> state_;
};

}  // namespace vqn_app_lib::installations
