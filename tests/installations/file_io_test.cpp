#include "installations/file_io.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>

namespace vqn_app_lib::installations {
namespace {

namespace fs = std::filesystem;

TEST(ReplaceFile, LeavesNoTemporaryFileWhenTheRenameFails) {
  std::string pattern = (fs::temp_directory_path() / "vqn-file-io-test-XXXXXX").string();
  ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
  const fs::path folder = pattern;
  // A folder that is not empty cannot be replaced by a file.
  const fs::path target = folder / "installations.json";
  fs::create_directories(target);
  std::ofstream(target / "inside") << "x";

  EXPECT_FALSE(replace_file(target, "{}"));
  EXPECT_TRUE(fs::is_directory(target));
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
  fs::remove_all(folder);
}

}  // namespace
}  // namespace vqn_app_lib::installations
