/*
 * Applies the list rules: remember and add_unique normalise the text first, while forget and
 * set_standard compare the exact stored text.
 */
#include "installations/installations.h"

#include <algorithm>

#include "installations/installation_url.h"

namespace vqn_app_lib::installations {

std::optional<std::string> Installations::remember(std::string_view text) {
  auto address = normalize_installation_url(text);
  if (!address) return std::nullopt;
  // Erasing before inserting leaves no second copy of that exact text; list [a, b] with b
  // remembered becomes [b, a].
  std::erase(list, *address);
  list.insert(list.begin(), *address);
  last = address;
  return address;
}

void Installations::add_unique(std::string_view text) {
  auto address = normalize_installation_url(text);
  if (!address || std::ranges::find(list, *address) != list.end()) return;
  list.push_back(std::move(*address));
}

void Installations::forget(std::string_view text) {
  std::erase(list, text);
  if (last == text) last.reset();
  if (standard == text) standard.reset();
}

void Installations::set_standard(std::optional<std::string_view> text) {
  if (text && std::ranges::find(list, *text) != list.end()) {
    standard = std::string(*text);
  } else {
    standard.reset();
  }
}

}  // namespace vqn_app_lib::installations
