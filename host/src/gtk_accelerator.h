// An accelerator in the form GTK's accelerator parser reads.
#pragma once

#include <string>

#include "host/menu.h"

namespace host::detail {

inline std::string gtk_accelerator(const Accelerator& accelerator) {
  std::string text;
  if (accelerator.control) text += "<Control>";
  if (accelerator.shift) text += "<Shift>";
  if (accelerator.alt) text += "<Alt>";
  if (accelerator.super) text += "<Super>";
  return text + accelerator.key;
}

}  // namespace host::detail
