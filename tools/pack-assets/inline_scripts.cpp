/*
 * Finds script tags in a lower-cased copy of the page but slices the original text, since ASCII
 * lower-casing keeps every byte at its offset. Each tag without a src attribute yields its
 * content, up to the next closing tag or the end of the page.
 */
#include "pack-assets/inline_scripts.h"

#include <algorithm>
#include <cctype>
#include <regex>

namespace tools {
namespace {

std::string ascii_lower(std::string_view text) {
  std::string lower(text);
  std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower;
}

bool has_src_attribute(const std::string& tag) {
  // Needing whitespace or "/" before src, and the end, "=", whitespace or "/" after it, keeps
  // attributes such as data-src from matching.
  static const std::regex src(R"([\s/]src(\s|=|/|$))");
  return std::regex_search(tag, src);
}

}  // namespace

std::vector<std::string> inline_scripts(std::string_view html) {
  const std::string lower = ascii_lower(html);
  std::vector<std::string> scripts;
  std::size_t at = 0;
  while ((at = lower.find("<script", at)) != std::string::npos) {
    // 7 is the length of "<script".
    const std::size_t name_end = at + 7;
    const auto tag_end = lower.find('>', name_end);
    if (tag_end == std::string::npos) {
      break;
    }
    const char after_name = lower[name_end];
    if (std::isspace(static_cast<unsigned char>(after_name)) == 0 && after_name != '>' &&
        after_name != '/') {
      at = name_end;  // another element, such as <scripts>
      continue;
    }
    // A script that is never closed runs to the end of the page.
    const auto close = std::min(lower.find("</script", tag_end), lower.size());
    if (!has_src_attribute(lower.substr(name_end, tag_end - name_end))) {
      scripts.emplace_back(html.substr(tag_end + 1, close - tag_end - 1));
    }
    // The search goes on from the closing tag, so script text is never scanned for tags.
    at = close;
  }
  return scripts;
}

}  // namespace tools
