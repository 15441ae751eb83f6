/*
 * Tests only_viewed, which judges from a host::FileKind whether a file is merely viewed rather
 * than run or installed. A passing file is regular, has no executable bit and has at least one
 * guessed type. Every guess must also count as viewed, and a missing kind fails. The first table
 * covers single types, the second how several guesses and the file's own flags combine.
 */
#include "lib/shell_rules/viewable_file.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace vqn_app_lib::shell_rules {
namespace {

// A regular file without an executable bit, of the types the desktop guessed.
host::FileKind file(std::vector<host::ContentType> types) {
  // Each case starts from a regular file without an executable bit, so only the guessed types
  // decide the result.
  return {.regular = true, .executable_bit = false, .types = std::move(types)};
}

TEST(ViewableFileTest, OnlyDocumentsImagesAudioAndVideoAreOnlyViewed) {
  // {type, the desktop calls it executable, only viewed}
  const struct {
    const char* type;
    bool executable;
    bool viewed;
  } cases[] = {
      {"application/pdf", false, true},
      {"application/vnd.oasis.opendocument.text", false, true},
      {"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet", false, true},
      {"application/msword", false, true},
      {"text/plain", true, true},
      {"text/csv", true, true},
      {"image/png", false, true},
      {"image/jpeg", false, true},
      {"audio/mpeg", false, true},
      {"video/mp4", false, true},
      // Packages and installers.
      {"application/vnd.debian.binary-package", false, false},
      {"application/x-rpm", false, false},
      {"application/vnd.flatpak", false, false},
      {"application/vnd.flatpak.ref", true, false},
      {"application/vnd.snap", false, false},
      {"application/vnd.appimage", true, false},
      {"application/x-msi", false, false},
      {"application/x-ms-dos-executable", false, false},
      {"application/vnd.android.package-archive", false, false},
      // Programs, scripts and launchers.
      {"application/x-executable", true, false},
      {"application/x-shellscript", true, false},
      {"text/x-python", true, false},
      {"application/x-desktop", true, false},
      {"application/x-java-archive", false, false},
      // Archives, pages, images and playlists that carry script or addresses.
      {"application/zip", false, false},
      {"application/x-compressed-tar", false, false},
      {"text/html", true, false},
      {"image/svg+xml", true, false},
      {"image/svg+xml-compressed", false, false},
      {"image/x-eps", true, false},
      {"audio/x-mpegurl", true, false},
      {"application/vnd.ms-word.document.macroenabled.12", false, false},
      // Unknown, and a listed type that the desktop would run.
      {"application/octet-stream", false, false},
      {"image/png", true, false},
  };
  for (const auto& c : cases) {
    // The desktop's executable flag on a type is judged per type. text/plain and text/csv still
    // pass with it, while image/png fails with it and passes without.
    EXPECT_EQ(only_viewed(file({{c.type, c.executable}})), c.viewed) << c.type;
  }
}

// A file passes only if each of its guesses passes, whatever their order, so a package guess fails
// in either position. No guesses, an executable bit, a non-regular file or an unexamined file all
// fail.
TEST(ViewableFileTest, EveryGuessMustBeViewedAndTheFileAPlainOne) {
  const host::ContentType pdf{"application/pdf"};
  const host::ContentType text{"text/plain", true};
  const host::ContentType package{"application/vnd.debian.binary-package"};
  // Copies of a passing PDF file with one flag changed, so each case differs from a passing file
  // in exactly one way.
  host::FileKind with_bit = file({pdf});
  with_bit.executable_bit = true;
  host::FileKind folder = file({pdf});
  folder.regular = false;
  const struct {
    const char* why;
    std::optional<host::FileKind> kind;
    bool viewed;
  } cases[] = {
      {"every guess viewed", file({pdf, text}), true},
      {"the name says package, the content text", file({text, package}), false},
      {"the content says package, the name PDF", file({package, pdf}), false},
      {"no guess", file({}), false},
      {"executable bit", with_bit, false},
      {"not a regular file", folder, false},
      {"not examined", std::nullopt, false},
  };
  for (const auto& c : cases) EXPECT_EQ(only_viewed(c.kind), c.viewed) << c.why;
}

}  // namespace
}  // namespace vqn_app_lib::shell_rules
