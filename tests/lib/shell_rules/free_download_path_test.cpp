/*
 * Tests free_download_path, which finds an unused name in a folder through an is_taken predicate,
 * and name_taken, the predicate that looks at the real disk. The first test uses an in-memory set,
 * the others a temporary folder.
 */
#include "lib/shell_rules/free_download_path.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "temp_folder.h"

namespace vqn_app_lib::shell_rules {
namespace {

TEST(FreeDownloadPath, CountsFromTwoPastTakenNames) {
  const std::filesystem::path folder = "/home/user/Downloads";
  const std::set<std::filesystem::path> taken{folder / "report.pdf", folder / "report (2).pdf"};
  const auto is_taken = [&](const std::filesystem::path& path) { return taken.contains(path); };

  // report.pdf and "report (2).pdf" are taken, so numbering starts at 2 and moves on to 3. A name
  // that is not taken comes back unchanged.
  EXPECT_EQ(free_download_path(folder, "report.pdf", is_taken), folder / "report (3).pdf");
  EXPECT_EQ(free_download_path(folder, "notes.txt", is_taken), folder / "notes.txt");
}

class NameTakenTest : public ::testing::Test {
 protected:
  TempFolder temp_;
  // Declared after temp_, so it binds to a path that temp_ has already made.
  const std::filesystem::path& folder_ = temp_.path();
};

TEST_F(NameTakenTest, AnyEntryTakesTheName) {
  std::ofstream(folder_ / "file.pdf") << "x";
  std::filesystem::create_directory(folder_ / "folder.pdf");
  std::filesystem::create_symlink(folder_ / "file.pdf", folder_ / "link.pdf");
  std::filesystem::create_symlink("/nonexistent/elsewhere.pdf", folder_ / "dangling.pdf");

  EXPECT_TRUE(name_taken(folder_ / "file.pdf"));
  EXPECT_TRUE(name_taken(folder_ / "folder.pdf"));
  EXPECT_TRUE(name_taken(folder_ / "link.pdf"));
  // A dangling link still takes the name, so the check looks at the entry itself and not at its
  // target.
  EXPECT_TRUE(name_taken(folder_ / "dangling.pdf"));
  EXPECT_FALSE(name_taken(folder_ / "free.pdf"));
}

TEST_F(NameTakenTest, FolderOfTheNameCountsLikeAFile) {
  std::filesystem::create_directory(folder_ / "report.pdf");
  // A directory called report.pdf blocks that name just as a file would, giving "report (2).pdf".
  EXPECT_EQ(free_download_path(folder_, "report.pdf", name_taken), folder_ / "report (2).pdf");
}

}  // namespace
}  // namespace vqn_app_lib::shell_rules
