// The file name under which a download is saved in the Downloads folder.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "url/url.h"

namespace vqn_app_lib::shell_rules {

// The longest name a download may have: ext4, btrfs, XFS and tmpfs accept 255
// bytes for one folder entry, and the web view writes the file under its name
// with ".wkdownload" (11 bytes) added until the download is done.
inline constexpr std::size_t max_file_name_bytes = 255 - 11;

// The proposed destination's file name, else the last segment of the URL's
// path when that starts with "/" (escapes stay), else the fallback name; made
// safe as a single folder entry.
std::string choose_download_name(const std::filesystem::path& proposed_destination,
                                 const url::Url& url, std::string_view fallback);

// The name as one visible entry of a folder: leading dots and blanks around
// it go, "/" and control characters become "_", and a name left empty becomes
// the fallback name. Names from a page must neither reach outside the folder nor
// hide a file there (such as ".bash_profile" where Downloads is the home).
std::string safe_file_name(std::string_view name, std::string_view fallback);

struct DownloadNameParts {
  std::string stem;
  std::string suffix;  // "." and the extension, or empty when there is none
  bool operator==(const DownloadNameParts&) const = default;
};

// Splits at the last "." unless that is the name's first character.
DownloadNameParts split_download_name(std::string_view name);

// The attempt-th name to try (counting from 1): stem and suffix, then the
// stem, " (attempt)" and the suffix. A stem too long for max_file_name_bytes is
// cut at a character boundary; a suffix too long to leave room for the stem
// is kept as part of the stem instead.
std::string candidate_name(const DownloadNameParts& parts, unsigned attempt);

}  // namespace vqn_app_lib::shell_rules
