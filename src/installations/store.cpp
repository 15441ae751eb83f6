#include "installations/store.h"

#include <algorithm>
#include <thread>

#include "installations/file_io.h"
#include "installations/installation_url.h"

namespace vqn_app_lib::installations {
namespace {

// Far above any real list: a thousand long addresses take some 100 KiB. The
// reader takes no more, and so the writer writes no more.
constexpr std::size_t largest_list_file = 1 << 20;

// While the file cannot be written, retries come after 0.1 s, then ever
// later, at most every 2 s; at the end, every 20 ms within the bound.
constexpr std::chrono::milliseconds first_retry{100};
constexpr std::chrono::milliseconds longest_retry{2000};
constexpr std::chrono::milliseconds exit_retry_interval{20};

}  // namespace

Store::Store(std::optional<std::filesystem::path> path, State state)
    : path_(std::move(path)), state_(std::move(state)) {}

// Not noexcept: it takes the other store's lock. A store is moved only before it is shared.
Store::Store(Store&& other)  // NOLINT(performance-noexcept-move-constructor)
    : path_(std::move(other.path_)), state_(std::move(*other.state_.lock())) {}

Store Store::load(std::optional<std::filesystem::path> data_folder) {
  if (!data_folder) return {std::nullopt, State()};
  std::filesystem::path file = *data_folder / "installations.json";
  std::error_code error;
  const auto bytes = read_regular_file(file, largest_list_file, error);
  auto installations = bytes ? Installations::from_json(*bytes) : std::nullopt;
  State state;
  state.installations = std::move(installations).value_or(Installations{});
  return {std::move(file), std::move(state)};
}

Installations Store::snapshot() {
  const auto state = state_.lock();
  if (state.poisoned()) return {};
  return state->installations;
}

host::Result<std::optional<std::string>> Store::remember(std::string_view text) {
  if (host::Status changed =
          change({"remember " + std::string(text),
                  [text = std::string(text)](Installations& data) { data.remember(text); }});
      !changed) {
    return changed.error();
  }
  return normalize_installation_url(text);
}

host::Status Store::set_last(std::string_view text) {
  return change({"mark " + std::string(text) + " as used last",
                 [text = std::string(text)](Installations& data) { data.last = text; }});
}

host::Status Store::learn_handover(const url::Url& page, std::string_view path_prefix) {
  std::string candidate = page.origin().serialize() + std::string(path_prefix);
  return change(
      {"learn " + candidate, [candidate](Installations& data) { data.add_unique(candidate); }});
}

host::Status Store::forget(std::string_view text) {
  return change({"forget " + std::string(text),
                 [text = std::string(text)](Installations& data) { data.forget(text); }});
}

host::Status Store::set_standard(std::optional<std::string_view> text) {
  return change({text ? "star " + std::string(*text) : "clear the star",
                 [text = std::optional<std::string>(text)](Installations& data) {
                   data.set_standard(text);
                 }});
}

void Store::on_retry(RetryScheduler schedule) {
  state_.lock()->schedule_retry = std::move(schedule);
}

host::Status Store::change(Change change) {
  std::function<void()> retry;
  {
    const auto state = state_.lock();
    const Installations before = state->installations;
    change.apply(state->installations);
    if (state->installations == before) return {};
    if (state->installations.to_pretty_json().size() > largest_list_file) {
      state->installations = before;
      return host::Error{"the list would grow beyond the " + std::to_string(largest_list_file) +
                         " bytes its file may hold"};
    }
    if (!path_) return {};
    state->unsaved.push_back(std::move(change));
    retry = write_unsaved(*state, false);
  }
  if (retry) retry();
  return {};
}

bool Store::write_pending() {
  std::function<void()> retry;
  bool done = false;
  {
    const auto state = state_.lock();
    state->retry_waiting = false;
    if (state->unsaved.empty()) return true;
    retry = write_unsaved(*state, true);
    done = state->unsaved.empty();
  }
  if (retry) retry();
  return done;
}

std::vector<std::string> Store::write_pending_before_exit(std::chrono::milliseconds bound) {
  const auto deadline = std::chrono::steady_clock::now() + bound;
  for (;;) {
    {
      const auto state = state_.lock();
      if (state->unsaved.empty() || save(*state)) return {};
      if (std::chrono::steady_clock::now() >= deadline) {
        std::vector<std::string> unwritten;
        for (const Change& change : state->unsaved) unwritten.push_back(change.description);
        return unwritten;
      }
    }
    std::this_thread::sleep_for(exit_retry_interval);
  }
}

std::function<void()> Store::write_unsaved(State& state, bool retrying) const {
  if (save(state)) {
    state.failed_retries = 0;
    return nullptr;
  }
  if (retrying) ++state.failed_retries;
  if (state.retry_waiting || !state.schedule_retry) return nullptr;
  state.retry_waiting = true;
  const auto delay =
      std::min(first_retry * (1u << std::min(state.failed_retries, 5u)), longest_retry);
  return [schedule = state.schedule_retry, delay] { schedule(delay); };
}

bool Store::save(State& state) const {
  std::error_code ignored;
  std::filesystem::create_directories(path_->parent_path(), ignored);
  const FileLock lock(*path_);
  if (!lock.held()) return false;
  // A list that is a link (to a dotfiles folder) is written where it points.
  const std::filesystem::path file = regular_file_behind(*path_);
  remove_stale_temporaries(file);

  std::error_code error;
  const auto bytes = read_regular_file(file, largest_list_file, error);
  std::optional<Installations> on_disk = bytes ? Installations::from_json(*bytes) : std::nullopt;
  if (on_disk) {
    Installations merged = *on_disk;
    for (const Change& change : state.unsaved) change.apply(merged);
    if (!(merged == *on_disk)) {
      // Another process's entries with ours may not fit: kept pending, never
      // written in a form the reader refuses.
      const std::string text = merged.to_pretty_json();
      if (text.size() > largest_list_file || !replace_file(file, text)) return false;
    }
    state.installations = std::move(merged);
  } else {
    // Missing, or a list the user edited by hand and broke: that one is kept,
    // not overwritten, and this process's data take its place.
    const bool missing = error == std::errc::no_such_file_or_directory;
    if (!(missing || move_aside(file)) ||
        !replace_file(file, state.installations.to_pretty_json())) {
      return false;
    }
  }
  state.unsaved.clear();
  return true;
}

}  // namespace vqn_app_lib::installations
