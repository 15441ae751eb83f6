#include "lib/shell_rules/download_name.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "parsed_url.h"

namespace vqn_app_lib::shell_rules {
namespace {

constexpr std::string_view fallback_name = "vQN-Download";

TEST(ChooseDownloadName, ProposedNameElseLastUrlSegmentElseFallback) {
  const struct {
    const char* proposed;
    const char* url;
    const char* name;
  } cases[] = {
      {"/home/user/Downloads/report.pdf", "https://a.example/files/other.bin", "report.pdf"},
      {"report.pdf", "https://a.example/files/other.bin", "report.pdf"},
      {"/tmp/folder/", "https://a.example/files/other.bin", "folder"},
      {"/tmp/folder/.", "https://a.example/files/other.bin", "folder"},
      {"", "https://a.example/files/my%20file.pdf?version=2#page=3", "my%20file.pdf"},
      {"/", "https://a.example/files/other.bin", "other.bin"},
      {"/tmp/..", "https://a.example/files/other.bin", "other.bin"},
      {"", "https://a.example/files/", "vQN-Download"},
      {"", "https://a.example/", "vQN-Download"},
      {"", "data:text/plain,hello", "vQN-Download"},
      {"", "blob:https://a.example/0c3b9a52", "vQN-Download"},
      {"/tmp/Bericht\xFF.pdf", "https://a.example/x", "Bericht\xEF\xBF\xBD.pdf"},
      {"/tmp/line\nbreak.txt", "https://a.example/x", "line_break.txt"},
      {"", "https://a.example/..%2F..%2Fetc%2Fpasswd", "%2F..%2Fetc%2Fpasswd"},
      {"/home/user/Downloads/.bash_profile", "https://a.example/x", "bash_profile"},
      {"", "https://a.example/files/.bash_profile?x=1", "bash_profile"},
      {"", "https://a.example/files/.", "vQN-Download"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(choose_download_name(c.proposed, parsed(c.url), fallback_name), c.name)
        << c.proposed << c.url;
  }
}

TEST(SafeFileName, KeepsTheNameVisibleAndInsideItsFolder) {
  const struct {
    std::string_view name;
    std::string_view safe;
  } cases[] = {
      {"report.pdf", "report.pdf"},
      {"a/b", "a_b"},
      {std::string_view("a\0b", 3), "a_b"},
      {"a\x1Fz\x7F", "a_z_"},
      {"", "vQN-Download"},
      {".", "vQN-Download"},
      {"..", "vQN-Download"},
      {"...", "vQN-Download"},
      {".bash_profile", "bash_profile"},
      {"..bashrc", "bashrc"},
      {" .profile ", "profile"},
      {". .\t.profile", "profile"},
      {"\u00a0\u3000.hidden\u2003", "hidden"},
      {" \t ", "vQN-Download"},
      {"report .pdf", "report .pdf"},
      {"notes.", "notes."},
      {"\x01.x", "_.x"},
  };
  for (const auto& c : cases) EXPECT_EQ(safe_file_name(c.name, fallback_name), c.safe) << c.name;
}

TEST(CandidateName, NumbersGoBetweenStemAndSuffix) {
  const struct {
    const char* name;
    const char* stem;
    const char* suffix;
    const char* first;
    const char* second;
  } cases[] = {
      {"report.pdf", "report", ".pdf", "report.pdf", "report (2).pdf"},
      {"archive.tar.gz", "archive.tar", ".gz", "archive.tar.gz", "archive.tar (2).gz"},
      {".profile", ".profile", "", ".profile", ".profile (2)"},
      {"README", "README", "", "README", "README (2)"},
      {"notes.", "notes", ".", "notes.", "notes (2)."},
      {"vQN-Download", "vQN-Download", "", "vQN-Download", "vQN-Download (2)"},
  };
  for (const auto& c : cases) {
    const DownloadNameParts parts = split_download_name(c.name);
    EXPECT_EQ(parts, (DownloadNameParts{c.stem, c.suffix})) << c.name;
    EXPECT_EQ(candidate_name(parts, 1), c.first) << c.name;
    EXPECT_EQ(candidate_name(parts, 2), c.second) << c.name;
  }
  EXPECT_EQ(candidate_name(split_download_name("report.pdf"), 12), "report (12).pdf");
}

TEST(CandidateName, LongNameIsCutInItsStemToFitOneFolderEntry) {
  const std::string stem(300, 'x');
  const DownloadNameParts parts = split_download_name(stem + ".pdf");
  EXPECT_EQ(candidate_name(parts, 1), std::string(max_file_name_bytes - 4, 'x') + ".pdf");
  EXPECT_EQ(candidate_name(parts, 2), std::string(max_file_name_bytes - 8, 'x') + " (2).pdf");
}

TEST(CandidateName, CutStemStaysValidUtf8) {
  // One byte ahead of the ä, so that the stem's even budget ends inside one.
  static_assert((max_file_name_bytes - 4) % 2 == 0);
  std::string stem = "a";
  for (int i = 0; i < 200; ++i) stem += "\xC3\xA4";  // ä, two bytes each
  const std::string name = candidate_name(split_download_name(stem + ".pdf"), 1);
  EXPECT_EQ(name, stem.substr(0, max_file_name_bytes - 5) + ".pdf");
}

TEST(CandidateName, SuffixTooLongForAnyStemIsCutAsPartOfTheName) {
  const std::string name = "a." + std::string(300, 'x');
  EXPECT_EQ(candidate_name(split_download_name(name), 1), name.substr(0, max_file_name_bytes));
  EXPECT_EQ(candidate_name(split_download_name(name), 2),
            name.substr(0, max_file_name_bytes - 4) + " (2)");
}

}  // namespace
}  // namespace vqn_app_lib::shell_rules
