#include "installations/store.h"

#include "installations/file_io.h"
#include "installations/installation_url.h"

namespace vqn_app_lib::installations {
namespace {

// Far above any real list: a thousand long addresses take some 100 KiB.
constexpr std::size_t largest_list_file = 1 << 20;

}  // namespace

Store::Store(std::optional<std::filesystem::path> path, State state)
    : path_(std::move(path)), state_(std::move(state)) {}

// Not noexcept: it takes the other store's lock. A store is moved only before it is shared.
Store::Store(Store&& other)  // NOLINT(performance-noexcept-move-constructor)
    : path_(std::move(other.path_)), state_(std::move(*other.state_.lock())) {}

Store Store::load(std::optional<std::filesystem::path> data_folder) {
  if (!data_folder) return Store(std::nullopt, State{});
  std::filesystem::path file = *data_folder / "installations.json";
  std::error_code error;
  const auto bytes = read_regular_file(file, largest_list_file, error);
  auto installations = bytes ? Installations::from_json(*bytes) : std::nullopt;
  return Store(std::move(file), State{std::move(installations).value_or(Installations{}), {}});
}

Installations Store::snapshot() {
  const auto state = state_.lock();
  if (state.poisoned()) return {};
  return state->installations;
}

std::optional<std::string> Store::remember(std::string_view text) {
  change([text = std::string(text)](Installations& data) { data.remember(text); });
  return normalize_installation_url(text);
}

void Store::set_last(std::string_view text) {
  change([text = std::string(text)](Installations& data) { data.last = text; });
}

void Store::learn_handover(const url::Url& page, std::string_view path_prefix) {
  change([candidate = page.origin().serialize() + std::string(path_prefix)](Installations& data) {
    data.add_unique(candidate);
  });
}

void Store::forget(std::string_view text) {
  change([text = std::string(text)](Installations& data) { data.forget(text); });
}

void Store::set_standard(std::optional<std::string_view> text) {
  change(
      [text = std::optional<std::string>(text)](Installations& data) { data.set_standard(text); });
}

void Store::change(Change apply) {
  const auto state = state_.lock();
  const Installations before = state->installations;
  apply(state->installations);
  if (state->installations == before || !path_) return;
  state->unsaved.push_back(std::move(apply));
  save(*state);
}

void Store::save(State& state) const {
  std::error_code ignored;
  std::filesystem::create_directories(path_->parent_path(), ignored);
  const FileLock lock(*path_);
  remove_stale_temporaries(*path_);

  std::error_code error;
  const auto bytes = read_regular_file(*path_, largest_list_file, error);
  std::optional<Installations> on_disk = bytes ? Installations::from_json(*bytes) : std::nullopt;
  bool written = false;
  if (on_disk) {
    const Installations before = *on_disk;
    for (const Change& apply : state.unsaved) apply(*on_disk);
    written = *on_disk == before || replace_file(*path_, on_disk->to_pretty_json());
  } else {
    // Missing, or a list the user edited by hand and broke: that one is kept,
    // not overwritten, and this process's data take its place.
    const bool missing = error == std::errc::no_such_file_or_directory;
    written = (missing || move_aside(*path_)) &&
              replace_file(*path_, state.installations.to_pretty_json());
  }
  if (written) state.unsaved.clear();
}

}  // namespace vqn_app_lib::installations
