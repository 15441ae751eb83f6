// What the opener finds of real files by the system's own content types:
// what the desktop knows of a file, found by its path or its file: address.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "host/opener.h"
#include "temp_folder.h"

namespace host {
namespace {

class FileKindTest : public ::testing::Test {
 protected:
  std::filesystem::path write(const std::string& name, const std::string& content,
                              std::filesystem::perms perms = std::filesystem::perms::owner_read |
                                                             std::filesystem::perms::owner_write) {
    return temp_.write(name, content, perms);
  }

  TempFolder temp_;
  Opener opener_{false};
};

std::vector<std::string> names(const std::optional<FileKind>& kind) {
  std::vector<std::string> result;
  for (const ContentType& type : kind->types) result.push_back(type.name);
  return result;
}

TEST_F(FileKindTest, FileAddressIsJudgedByItsLocalFile) {
  write("notes.txt", "just words\n");
  write("my setup.sh", "#!/bin/sh\n");
  const std::string folder = "file://" + temp_.path().string();
  using Types = std::vector<std::string>;
  EXPECT_EQ(names(opener_.file_kind_of_url(folder + "/notes.txt")), Types{"text/plain"});
  EXPECT_EQ(names(opener_.file_kind_of_url(folder + "/notes.txt#part")), Types{"text/plain"});
  EXPECT_EQ(names(opener_.file_kind_of_url(folder + "/my%20setup.sh")),
            Types{"application/x-shellscript"});
  EXPECT_TRUE(opener_.file_kind_of_url(folder)->folder);
  // GIO finds a file: address with a host as the local file, and so does the handler.
  EXPECT_EQ(names(opener_.file_kind_of_url("file://other.example" + temp_.path().string() +
                                           "/my%20setup.sh")),
            Types{"application/x-shellscript"});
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
