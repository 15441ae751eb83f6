#include "lib/shell_rules/download_name.h"

#include <algorithm>
#include <optional>

#include "installations/installation_url.h"
#include "lib/shell_rules/utf8_text.h"
#include "url/url.h"

namespace vqn_app_lib::shell_rules {
namespace {

// The last component of a path when it is an ordinary name: separators at the
// end and "." components are passed over; a path ending in ".." has none.
std::optional<std::string> path_file_name(std::string_view path) {
  std::string_view last;
  while (!path.empty()) {
    const auto slash = path.find('/');
    const std::string_view component = path.substr(0, slash);
    if (!component.empty() && component != ".") last = component;
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  if (last.empty() || last == "..") return std::nullopt;
  return url::utf8_decode_without_bom(last);
}

std::optional<std::string> url_file_name(const url::Url& url) {
  const std::string path = url.pathname();
  if (!path.starts_with('/')) return std::nullopt;
  return path.substr(path.rfind('/') + 1);
}

bool is_control(char c) {
  const auto byte = static_cast<unsigned char>(c);
  constexpr unsigned first_printable = 0x20;
  constexpr unsigned delete_character = 0x7f;
  return byte < first_printable || byte == delete_character;
}

// Without the dots that would hide the file and the blanks around it that
// only disguise the name; "." and ".." come out empty.
std::string_view visible_name(std::string_view name) {
  for (std::size_t before = name.size() + 1; name.size() < before;) {
    before = name.size();
    name = installations::trim_white_space(name);
    name.remove_prefix(std::min(name.find_first_not_of('.'), name.size()));
  }
  return name;
}

}  // namespace

std::string choose_download_name(const std::filesystem::path& proposed_destination,
                                 const url::Url& url, std::string_view fallback) {
  auto name = path_file_name(proposed_destination.native());
  if (!name) name = url_file_name(url);
  return safe_file_name(name.value_or(""), fallback);
}

std::string safe_file_name(std::string_view name, std::string_view fallback) {
  name = visible_name(name);
  if (name.empty()) name = fallback;
  std::string safe(name);
  for (char& c : safe) {
    if (c == '/' || is_control(c)) c = '_';
  }
  return safe;
}

DownloadNameParts split_download_name(std::string_view name) {
  const auto dot = name.rfind('.');
  if (dot == std::string_view::npos || dot == 0) return {std::string(name), ""};
  return {std::string(name.substr(0, dot)), std::string(name.substr(dot))};
}

std::string candidate_name(const DownloadNameParts& parts, unsigned attempt) {
  const std::string marker = attempt < 2 ? "" : " (" + std::to_string(attempt) + ")";
  // Room for at least one character of the stem, the longest being 4 bytes.
  constexpr std::size_t stem_room = 4;
  const bool keep_suffix = parts.suffix.size() + marker.size() + stem_room <= max_file_name_bytes;
  const std::string stem = keep_suffix ? parts.stem : parts.stem + parts.suffix;
  const std::string_view suffix = keep_suffix ? std::string_view(parts.suffix) : "";
  const std::size_t stem_budget = max_file_name_bytes - marker.size() - suffix.size();
  std::string name(utf8_prefix(stem, stem_budget));
  name += marker;
  name += suffix;
  return name;
}

}  // namespace vqn_app_lib::shell_rules
