// The title and text of the About box, from the fields that are set.
#pragma once

#include <string>

#include "host/menu.h"

namespace host::detail {

struct AboutText {
  std::string title;
  std::string body;
};

AboutText about_text(const AboutMetadata& about);

}  // namespace host::detail
