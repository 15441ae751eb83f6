// What the opener finds of real files by the system's own content types:
// whether one could run as a program, and what the desktop knows of it.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "host/opener.h"
#include "temp_folder.h"

namespace host {
namespace {

class CouldRunTest : public ::testing::Test {
 protected:
  std::filesystem::path write(const std::string& name, const std::string& content,
                              std::filesystem::perms perms = std::filesystem::perms::owner_read |
                                                             std::filesystem::perms::owner_write) {
    return temp_.write(name, content, perms);
  }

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
  for (const auto& c : cases) {
    const auto path = write(c.name, c.content, c.mode);
    EXPECT_EQ(could_run(path), c.runnable) << c.name << " " << static_cast<int>(c.mode);
    std::filesystem::remove(path);
  }
}

TEST_F(CouldRunTest, LinkIsJudgedByTheFileItLeadsTo) {
  const auto script = write("setup.sh", "#!/bin/sh\n");
  std::filesystem::create_symlink(script, temp_.path() / "notes.txt");
  EXPECT_TRUE(could_run(temp_.path() / "notes.txt"));
}

TEST_F(CouldRunTest, FolderIsNoProgramWhatIsNotThereCountsAsOne) {
  EXPECT_FALSE(could_run(temp_.path()));
  EXPECT_TRUE(could_run(temp_.path() / "missing.txt"));
}

TEST_F(CouldRunTest, FileAddressIsJudgedByItsLocalFile) {
  write("notes.txt", "just words\n");
  write("my setup.sh", "#!/bin/sh\n");
  const std::string folder = "file://" + temp_.path().string();
  EXPECT_FALSE(opener_.could_run_file_url(folder + "/notes.txt"));
  EXPECT_FALSE(opener_.could_run_file_url(folder + "/notes.txt#part"));
  EXPECT_TRUE(opener_.could_run_file_url(folder + "/my%20setup.sh"));
  EXPECT_TRUE(opener_.could_run_file_url("file://other.example" + temp_.path().string() +
                                         "/my%20setup.sh"));
}

using FileKindTest = CouldRunTest;

std::vector<std::string> names(const std::optional<FileKind>& kind) {
  std::vector<std::string> result;
  for (const ContentType& type : kind->types) result.push_back(type.name);
  return result;
}

// A name GIO knows adds its own guess; one it does not leaves the content to
// speak, and a link adds the guesses for the file it leads to.
TEST_F(FileKindTest, TypesComeFromNameAndContentAndFromAKnownName) {
  using Types = std::vector<std::string>;
  const auto package = opener_.file_kind(write("update.deb", "!<arch>\ndebian-binary   ").native());
  ASSERT_TRUE(package);
  EXPECT_TRUE(package->regular);
  EXPECT_FALSE(package->executable_bit);
  EXPECT_EQ(names(package), Types{"application/vnd.debian.binary-package"});
  EXPECT_FALSE(package->types[0].can_be_executable);

  const auto text = opener_.file_kind(write("notes", "just words\n").native());
  EXPECT_EQ(names(text), Types{"text/plain"});
  EXPECT_TRUE(text->types[0].can_be_executable);

  std::filesystem::create_symlink(write("setup.sh", "#!/bin/sh\n"), temp_.path() / "notes.txt");
  EXPECT_EQ(names(opener_.file_kind((temp_.path() / "notes.txt").native())),
            (Types{"text/plain", "application/x-shellscript"}));
}

TEST_F(FileKindTest, ExecutableBitFolderAndMissingFile) {
  using std::filesystem::perms;
  EXPECT_TRUE(
      opener_.file_kind(write("notes.txt", "x", perms::owner_read | perms::group_exec).native())
          ->executable_bit);
  const auto folder = opener_.file_kind(temp_.path().native());
  ASSERT_TRUE(folder);
  EXPECT_FALSE(folder->regular);
  EXPECT_TRUE(folder->types.empty());
  EXPECT_EQ(opener_.file_kind((temp_.path() / "missing.txt").native()), std::nullopt);
}

}  // namespace
}  // namespace host
