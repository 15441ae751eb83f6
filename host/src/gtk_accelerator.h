// Accelerators in the form GTK's accelerator parser reads.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "host/menu.h"

namespace host::detail {

// The X key name of a key of the accelerator syntax ("=" is "equal"), or
// none for a key the syntax does not know.
std::optional<std::string> x_key_name(std::string_view token);

inline std::string gtk_accelerator(const Accelerator& accelerator) {
  std::string text;
  if (accelerator.control) text += "<Control>";
  if (accelerator.shift) text += "<Shift>";
  if (accelerator.alt) text += "<Alt>";
  if (accelerator.super) text += "<Super>";
  return text + x_key_name(accelerator.key).value_or(accelerator.key);
}

}  // namespace host::detail
