// Which finished downloads go to the system, on real files as the desktop's
// content types see them.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "host/opener.h"
#include "lib/shell_rules/viewable_file.h"
#include "temp_folder.h"

namespace vqn_app_lib::shell_handlers {
namespace {

TEST(DownloadedFilesTest, DocumentsImagesAndMediaOpenPackagesScriptsArchivesAndPagesDoNot) {
  using std::filesystem::perms;
  using namespace std::string_literals;
  const std::string shebang = "#!/bin/sh\ntouch ran\n";
  const std::string zip = "PK\x03\x04\x14\0\x08\0"s;
  const std::string elf = "\x7F\x45LF\x02\x01\x01\0"s;  // \x45 is the E
  const std::string png = "\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR"s;
  const struct {
    const char* name;
    std::string content;
    bool opened;
  } cases[] = {
      {"report.pdf", "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n", true},
      {"notes.txt", "just words\n", true},
      {"table.csv", "a,b\n1,2\n", true},
      {"letter.odt", zip + "mimetypeapplication/vnd.oasis.opendocument.text", true},
      {"letter.docx", zip + "[Content_Types].xml", true},
      {"photo.png", png, true},
      {"photo.JPG", "\xFF\xD8\xFF\xE0", true},
      {"song.mp3", "ID3\x03", true},
      {"clip.webm", "\x1A\x45\xDF\xA3", true},
      {"vQN-Download", "plain words without a name\n", true},
      {"update.deb", "!<arch>\ndebian-binary   ", false},
      {"pkg.rpm", "\xED\xAB\xEE\xDB\x03\0"s, false},
      {"app.flatpak", "xdg-app\0"s, false},
      {"app.flatpakref", "[Flatpak Ref]\nUrl=https://a.example/repo\n", false},
      {"app.snap", "hsqs", false},
      {"tool.AppImage", elf + "AI\x02", false},
      {"setup.msi", "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", false},
      {"setup.exe", "MZ\x90\0\x03\0\0\0"s, false},
      {"app.apk", zip + "AndroidManifest.xml", false},
      {"install.sh", shebang, false},
      {"install", shebang, false},
      {"run.py", "print('x')\n", false},
      {"start.desktop", "[Desktop Entry]\nType=Application\nExec=sh\n", false},
      {"bundle.zip", zip, false},
      {"bundle.tar.gz", "\x1F\x8B\x08\0"s, false},
      {"page.html", "<!doctype html><script>1</script>", false},
      {"logo.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"><script>1</script></svg>", false},
      {"program", elf, false},
  };
  TempFolder downloads;
  const host::Opener opener(false);
  for (const auto& c : cases) {
    const auto file = downloads.write(c.name, c.content);
    EXPECT_EQ(shell_rules::only_viewed(opener.file_kind(file.native())), c.opened) << c.name;
  }
  const auto marked = downloads.write("marked.txt", "just words\n", perms::owner_all);
  EXPECT_FALSE(shell_rules::only_viewed(opener.file_kind(marked.native())));
}

}  // namespace
}  // namespace vqn_app_lib::shell_handlers
