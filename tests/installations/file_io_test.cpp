#include "installations/file_io.h"

#include <gtest/gtest.h>

#include <fstream>

#include "temp_folder.h"

namespace vqn_app_lib::installations {
namespace {

namespace fs = std::filesystem;

TEST(ReplaceFile, LeavesNoTemporaryFileWhenTheRenameFails) {
  const TempFolder temp;
  const fs::path& folder = temp.path();
  // A folder that is not empty cannot be replaced by a file.
  const fs::path target = folder / "installations.json";
  fs::create_directories(target);
  std::ofstream(target / "inside") << "x";

  EXPECT_FALSE(replace_file(target, "{}"));
  EXPECT_TRUE(fs::is_directory(target));
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

}  // namespace
}  // namespace vqn_app_lib::installations
