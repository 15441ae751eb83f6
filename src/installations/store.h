// The installations of the running program and their file installations.json.
// Every change is made under one lock and written, still under it, only when
// it changed the data. Other processes may change the file too (without a
// shared session bus each start runs on its own): a write therefore takes
// the file's lock and applies this process's changes to what the file holds
// now, so no process undoes another's change; memory then holds what was
// written. The file's lock is only ever tried: while another process holds
// it (or the disk refuses the write) a change counts in memory and stays
// pending, in order, until a retry or the next change writes it.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/poison_mutex.h"
#include "host/result.h"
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
  // A change that would make the file larger than the reader takes back is
  // refused: data and file stay as they were.
  host::Result<std::optional<std::string>> remember(std::string_view text);
  host::Status set_last(std::string_view text);
  // Learns the page's origin followed by the path prefix as an installation.
  host::Status learn_handover(const url::Url& page, std::string_view path_prefix);
  host::Status forget(std::string_view text);
  host::Status set_standard(std::optional<std::string_view> text);

  // Who runs the retries: called, outside the store's lock, when a change
  // stays pending and no retry is waiting; write_pending is then due after
  // the delay given, which grows while writes keep failing.
  using RetryScheduler = std::function<void(std::chrono::milliseconds delay)>;
  void on_retry(RetryScheduler schedule);

  // Writes the pending changes if the file's lock is free now; true when none is left.
  bool write_pending();

  // At the end: tries to write the pending changes for at most `bound`, and
  // names the changes that are still not written.
  std::vector<std::string> write_pending_before_exit(std::chrono::milliseconds bound);

 private:
  // A change owns its arguments: it may be applied again to the file later.
  struct Change {
    std::string description;
    std::function<void(Installations&)> apply;
  };

  struct State {
    Installations installations;
    // Changes of this process that have not reached the file yet, in the
    // order they were made; the next write applies them all.
    std::vector<Change> unsaved;
    RetryScheduler schedule_retry;
    bool retry_waiting = false;
    unsigned failed_retries = 0;  // in a row
  };

  Store(std::optional<std::filesystem::path> path, State state);

  host::Status change(Change change);
  // Writes the pending changes; a retry to schedule when they stay pending.
  std::function<void()> write_unsaved(State& state, bool retrying) const;
  bool save(State& state) const;

  friend struct StoreTestAccess;  // lets tests poison the lock

  std::optional<std::filesystem::path> path_;
  host::PoisonMutex<State> state_;
};

}  // namespace vqn_app_lib::installations
