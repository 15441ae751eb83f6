#include "installations/store.h"

#include "installations/file_io.h"

namespace vqn_app_lib::installations {

Store::Store(std::optional<std::filesystem::path> path, State state)
    : path_(std::move(path)), state_(std::move(state)) {}

Store::Store(Store&& other)
    : path_(std::move(other.path_)), state_(std::move(*other.state_.lock())) {}

Store Store::load(std::optional<std::filesystem::path> data_folder) {
  if (!data_folder) return Store(std::nullopt, State{});
  std::filesystem::path file = *data_folder / "installations.json";
  std::error_code error;
  const auto bytes = read_whole_file(file, error);
  auto installations = bytes ? Installations::from_json(*bytes) : std::nullopt;
  const bool unreadable = !installations && error != std::errc::no_such_file_or_directory;
  return Store(std::move(file), State{std::move(installations).value_or(Installations{}), unreadable});
}

Installations Store::snapshot() {
  const auto state = state_.lock();
  if (state.poisoned()) return {};
  return state->installations;
}

std::optional<std::string> Store::remember(std::string_view text) {
  std::optional<std::string> address;
  change([&](Installations& data) { address = data.remember(text); });
  return address;
}

void Store::set_last(std::string_view text) {
  change([&](Installations& data) { data.last = std::string(text); });
}

void Store::learn_handover(const url::Url& page, std::string_view path_prefix) {
  const std::string candidate = page.origin().serialize() + std::string(path_prefix);
  change([&](Installations& data) { data.add_unique(candidate); });
}

void Store::forget(std::string_view text) {
  change([&](Installations& data) { data.forget(text); });
}

void Store::set_standard(std::optional<std::string_view> text) {
  change([&](Installations& data) { data.set_standard(text); });
}

void Store::change(const std::function<void(Installations&)>& apply) {
  const auto state = state_.lock();
  const Installations before = state->installations;
  apply(state->installations);
  if (state->installations != before) save(*state);
}

void Store::save(State& state) const {
  if (!path_) return;
  std::error_code ignored;
  std::filesystem::create_directories(path_->parent_path(), ignored);
  // A list the user edited by hand and broke is kept, not overwritten.
  if (state.keep_unreadable_file) {
    if (!move_aside(*path_)) return;
    state.keep_unreadable_file = false;
  }
  replace_file(*path_, state.installations.to_pretty_json());
}

}  // namespace vqn_app_lib::installations
