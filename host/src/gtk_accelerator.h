// Accelerators in the form GTK's accelerator parser reads.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/menu.h"

namespace host::detail {

// The X key name of a key of the accelerator syntax ("=" is "equal"), or
// none for a key the syntax does not know.
std::optional<std::string> x_key_name(std::string_view token);

// X key names that answer to an accelerator besides its own key, whatever
// the keyboard layout: "=" shares its key with "+" on some layouts and not on
// others, so both it and "+" also answer to the "+" keys; "-" and the digits
// also to their keypad keys.
std::vector<std::string> also_answering_keys(std::string_view x_key);

inline std::string gtk_modifiers(const Accelerator& accelerator) {
  std::string text;
  if (accelerator.control) text += "<Control>";
  if (accelerator.shift) text += "<Shift>";
  if (accelerator.alt) text += "<Alt>";
  if (accelerator.super) text += "<Super>";
  return text;
}

inline std::string gtk_accelerator(const Accelerator& accelerator) {
  return gtk_modifiers(accelerator) + x_key_name(accelerator.key).value_or(accelerator.key);
}

// Every GTK accelerator the item answers to; the first is the one its menu
// entry shows.
inline std::vector<std::string> gtk_accelerators(const Accelerator& accelerator) {
  std::vector<std::string> accelerators{gtk_accelerator(accelerator)};
  for (const std::string& key : also_answering_keys(x_key_name(accelerator.key).value_or("")))
    accelerators.push_back(gtk_modifiers(accelerator) + key);
  return accelerators;
}

}  // namespace host::detail
