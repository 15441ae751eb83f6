#include "lib/shell_rules/viewable_file.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace vqn_app_lib::shell_rules {
namespace {

// A list of what is safe to open, not of what is dangerous: a type missing
// here stays unopened, the safe way to be wrong. Formats made to carry macros
// (docm, xlsm, pptm) are left out; so are images that may hold script (SVG,
// PostScript) and playlists, which name other files and addresses.
constexpr auto viewable_types = std::to_array<std::string_view>({
    // Documents.
    "application/pdf",
    "application/vnd.oasis.opendocument.text",
    "application/vnd.oasis.opendocument.spreadsheet",
    "application/vnd.oasis.opendocument.presentation",
    "application/vnd.oasis.opendocument.graphics",
    "application/msword",
    "application/vnd.ms-excel",
    "application/vnd.ms-powerpoint",
    "application/vnd.openxmlformats-officedocument.wordprocessingml.document",
    "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet",
    "application/vnd.openxmlformats-officedocument.presentationml.presentation",
    "text/plain",
    "text/csv",
    // Images.
    "image/avif",
    "image/bmp",
    "image/gif",
    "image/heif",
    "image/jpeg",
    "image/jxl",
    "image/png",
    "image/tiff",
    "image/vnd.microsoft.icon",
    "image/webp",
    // Audio.
    "audio/aac",
    "audio/amr",
    "audio/flac",
    "audio/midi",
    "audio/mp4",
    "audio/mpeg",
    "audio/ogg",
    "audio/webm",
    "audio/x-aiff",
    "audio/x-flac+ogg",
    "audio/x-matroska",
    "audio/x-ms-wma",
    "audio/x-opus+ogg",
    "audio/x-vorbis+ogg",
    "audio/x-wav",
    // Video.
    "video/3gpp",
    "video/3gpp2",
    "video/mp2t",
    "video/mp4",
    "video/mpeg",
    "video/ogg",
    "video/quicktime",
    "video/webm",
    "video/x-flv",
    "video/x-matroska",
    "video/x-ms-wmv",
    "video/x-msvideo",
    "video/x-theora+ogg",
});

// The desktop calls every text executable, as a script it would be with an
// executable bit; that bit is tested on its own.
bool plain_text(std::string_view type) { return type == "text/plain" || type == "text/csv"; }

bool viewable(const host::ContentType& type) {
  const bool listed = std::ranges::find(viewable_types, type.name) != viewable_types.end();
  return listed && (!type.can_be_executable || plain_text(type.name));
}

}  // namespace

bool only_viewed(const std::optional<host::FileKind>& kind) {
  return kind && kind->regular && !kind->executable_bit && !kind->types.empty() &&
         std::ranges::all_of(kind->types, viewable);
}

}  // namespace vqn_app_lib::shell_rules
