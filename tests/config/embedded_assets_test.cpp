/*
 * Compares the asset table compiled into the program with the ui folder of the source tree: the
 * listed paths and their bytes, the script digests and their order, the per-page digest entries,
 * and the header fields of the logo. The fixture reads the folder and wraps the table in a
 * provider afresh for each test.
 */
#include "config/embedded_assets.h"

#include <gtest/gtest.h>

#include "pack-assets/asset_folder.h"
#include "pack-assets/csp_digest.h"
#include "pack-assets/script_order.h"
#include "source_files.h"

namespace {

class EmbeddedAssets : public testing::Test {
 protected:
  // Keys are paths with a leading slash held in a std::map, so the loops below see them in
  // ascending order, and the listing check expects the provider to list in that same order.
  const std::map<std::string, std::filesystem::path> folder =
      tools::asset_folder_files(config_tests::source_path("ui"));
  const host::AssetProvider provider{vqn_app_lib::config::embedded_assets()};
};

TEST_F(EmbeddedAssets, HoldEveryFileOfTheStartPageFolderUnchanged) {
  ASSERT_TRUE(folder.contains("/index.html"));
  std::vector<std::string_view> listed;
  for (const auto& entry : provider.list()) {
    listed.push_back(entry.first);
  }
  std::vector<std::string_view> expected;
  for (const auto& entry : folder) {
    expected.push_back(entry.first);
  }
  EXPECT_EQ(listed, expected);

  for (const auto& [path, file] : folder) {
    EXPECT_EQ(provider.get(path), config_tests::read_bytes(file)) << path;
  }
}

TEST_F(EmbeddedAssets, ScriptDigestsCoverEachScriptInOrder) {
  std::vector<std::string> scripts;
  for (const auto& entry : folder) {
    if (entry.first.ends_with(".js")) {
      scripts.push_back(entry.first);
    }
  }
  std::vector<std::string> expected;
  // Digests are expected in script_order's order, not in the folder's sorted order.
  for (const auto& path : tools::script_order(scripts)) {
    expected.push_back(tools::csp_digest(config_tests::read_bytes(folder.at(path))));
  }
  EXPECT_EQ(vqn_app_lib::config::embedded_assets().script_digests, expected);
  for (const auto& digest : expected) {
    EXPECT_EQ(digest.size(), 53U) << digest;
  }
}

TEST_F(EmbeddedAssets, EveryPageHasAnEntryAndTheStartPageNoInlineScript) {
  const auto table = vqn_app_lib::config::embedded_assets();
  for (const auto& entry : folder) {
    if (entry.first.ends_with(".html")) {
      EXPECT_TRUE(table.page_digests.contains(entry.first)) << entry.first;
    }
  }
  ASSERT_TRUE(table.page_digests.contains("/index.html"));
  EXPECT_TRUE(table.page_digests.at("/index.html").empty());
  // With the start page's own entry empty, the provider's digests for it must equal the table's
  // script digests alone.
  EXPECT_EQ(provider.digests("/index.html"), table.script_digests);
}

// Reads four bytes from at on, most significant first, as PNG stores its numbers.
std::uint32_t big_endian(const std::vector<std::uint8_t>& bytes, std::size_t at) {
  return std::uint32_t{bytes[at]} << 24 | std::uint32_t{bytes[at + 1]} << 16 |
         std::uint32_t{bytes[at + 2]} << 8 | bytes[at + 3];
}

TEST_F(EmbeddedAssets, LogoIsA512PixelRgbaPngNotInterlaced) {
  const auto logo = provider.get("/logo.png");
  ASSERT_TRUE(logo);
  // 33 bytes cover the 8-byte signature, the 4-byte length and 4-byte type of the first chunk, its
  // 13 bytes of data and a 4-byte checksum, so every index read below lies inside the data.
  ASSERT_GE(logo->size(), 33U);
  const std::vector<std::uint8_t> signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  EXPECT_TRUE(std::equal(signature.begin(), signature.end(), logo->begin()));
  EXPECT_EQ(std::string(logo->begin() + 12, logo->begin() + 16), "IHDR");
  EXPECT_EQ(big_endian(*logo, 16), 512U);  // width
  EXPECT_EQ(big_endian(*logo, 20), 512U);  // height
  EXPECT_EQ((*logo)[24], 8);               // bits per sample
  EXPECT_EQ((*logo)[25], 6);               // colour type: RGB with alpha
  EXPECT_EQ((*logo)[28], 0);               // no interlacing
}

}  // namespace
