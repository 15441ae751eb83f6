// Whether a file handed to the system's default handler could run as a
// program, on real files and the system's own content types.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "host/opener.h"
#include "temp_folder.h"

namespace host {
namespace {

// Writes files into a temporary folder the fixture owns, then asks one Opener whether each could
// run, either by path or by file URL.
class CouldRunTest : public ::testing::Test {
 protected:
  // Files default to owner read and write, so no execute bit applies unless a case asks for one.
  // The file is opened in binary mode so embedded zero bytes are written as they are.
  std::filesystem::path write(const std::string& name, const std::string& content,
                              std::filesystem::perms perms = std::filesystem::perms::owner_read |
                                                             std::filesystem::perms::owner_write) {
    std::filesystem::path path = temp_.path() / name;
    std::ofstream(path, std::ios::binary) << content;
    std::filesystem::permissions(path, perms);
    return path;
  }

  // Passes the native path string, not a URL.
  bool could_run(const std::filesystem::path& path) const {
    return opener_.could_run_path(path.native());
  }

  TempFolder temp_;
  Opener opener_{false};
};

TEST_F(CouldRunTest, ProgramsScriptsAndLaunchersCouldRunDocumentsNot) {
  using std::filesystem::perms;
  const std::string shebang = "#!/bin/sh\necho hello\n";
  const struct {
    const char* name;
    std::string content;
    perms mode;
    bool runnable;
  } cases[] = {
      {"notes.txt", "just words\n", perms::owner_read, false},
      {"report.pdf", "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n", perms::owner_read, false},
      {"bash_profile", "export PATH=$HOME/bin:$PATH\n", perms::owner_read, false},
      {"notes.txt.sh", shebang, perms::owner_read, true},
      {"setup.sh", shebang, perms::owner_read, true},
      {"setup", shebang, perms::owner_read, true},
      {"notes.txt", "just words\n", perms::owner_read | perms::owner_exec, true},
      {"report.pdf", "%PDF-1.4\n", perms::owner_read | perms::others_exec, true},
      {"start.desktop", "[Desktop Entry]\nType=Application\nExec=sh\n", perms::owner_read, true},
      {"setup.exe", std::string("MZ\x90\0\x03\0\0\0", 8), perms::owner_read, true},
      {"tool.jar", std::string("PK\x03\x04\x14\0\x08\0", 8), perms::owner_read, true},
      {"program",
       std::string("\x7F"
                   "ELF\x02\x01\x01\0",
                   8),
       perms::owner_read, true},
      {"page.html", "<!doctype html><script>1</script>", perms::owner_read, true},
  };
  // Any execute bit, the owner's or others', makes a document runnable. A shebang script counts
  // whatever its name, even behind a document extension. A launcher entry, an HTML page and files
  // with certain leading bytes count as well. Plain text, a PDF head and a shell snippet without a
  // shebang do not.
  for (const auto& c : cases) {
    const auto path = write(c.name, c.content, c.mode);
    EXPECT_EQ(could_run(path), c.runnable) << c.name << " " << static_cast<int>(c.mode);
    // Removing each file lets a later case reuse the same name with other content or permissions.
    std::filesystem::remove(path);
  }
}

TEST_F(CouldRunTest, LinkIsJudgedByTheFileItLeadsTo) {
  const auto script = write("setup.sh", "#!/bin/sh\n");
  // The link's own name looks like a document's, but the script it points to decides.
  std::filesystem::create_symlink(script, temp_.path() / "notes.txt");
  EXPECT_TRUE(could_run(temp_.path() / "notes.txt"));
}

TEST_F(CouldRunTest, FolderIsNoProgramWhatIsNotThereCountsAsOne) {
  // A folder is not runnable, while a path that does not exist counts as runnable.
  EXPECT_FALSE(could_run(temp_.path()));
  EXPECT_TRUE(could_run(temp_.path() / "missing.txt"));
}

TEST_F(CouldRunTest, FileAddressIsJudgedByItsLocalFile) {
  write("notes.txt", "just words\n");
  write("my setup.sh", "#!/bin/sh\n");
  // The URL path is percent-decoded ("%20" becomes a blank), and the fragment is dropped before
  // the local file is judged. A host part in the URL does not change which local file is checked.
  const std::string folder = "file://" + temp_.path().string();
  EXPECT_FALSE(opener_.could_run_file_url(folder + "/notes.txt"));
  EXPECT_FALSE(opener_.could_run_file_url(folder + "/notes.txt#part"));
  EXPECT_TRUE(opener_.could_run_file_url(folder + "/my%20setup.sh"));
  EXPECT_TRUE(opener_.could_run_file_url("file://other.example" + temp_.path().string() +
                                         "/my%20setup.sh"));
}

}  // namespace
}  // namespace host
