// Which local file the shell may hand to the system's default program.
#pragma once

#include <optional>

#include "host/file_kind.h"

namespace vqn_app_lib::shell_rules {

// Whether the file is one that its default program only shows, plays or
// edits: a document (PDF, OpenDocument, Office, plain text, CSV), an image
// that holds no script, audio or video. It must be a regular file without an
// executable bit, and every type the desktop guesses for it must be such a
// type. Everything else may run something, install something or unpack to
// something: packages, installers, programs, scripts, launchers, archives, web
// pages, SVG. A file that could not be examined is none.
bool only_viewed(const std::optional<host::FileKind>& kind);

}  // namespace vqn_app_lib::shell_rules
