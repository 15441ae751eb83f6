/*
 * Checks AssetProvider over an AssetTable of Brotli streams. get decompresses one exact path into
 * a fresh byte vector. list hands back the stored streams themselves. digests joins the table's
 * script digests with a page's own. The fixture builds its streams with tools::brotli_stream and
 * keeps them alive, because the table's file entries point at that storage.
 */
#include <gtest/gtest.h>

#include <string>

#include "host/context.h"
#include "pack-assets/brotli_stream.h"

namespace {

// Gives the bytes of the text, with no terminating zero.
std::vector<std::uint8_t> bytes_of(std::string_view text) { return {text.begin(), text.end()}; }

// A table over streams that the fixture owns, as the program's table points
// into constant data.
class AssetProviderTest : public testing::Test {
 protected:
  const std::vector<std::uint8_t> page = bytes_of("<!DOCTYPE html><title>Seite</title>");
  const std::vector<std::uint8_t> page_stream = tools::brotli_stream(page);
  const std::vector<std::uint8_t> empty_stream = tools::brotli_stream({});

  // Each call builds a new table whose file entries refer to the fixture's streams. /other.html
  // has an empty digest list, which differs from a page that has no entry at all.
  [[nodiscard]] host::AssetTable table() const {
    host::AssetTable table;
    table.files = {{"/index.html", page_stream}, {"/empty.txt", empty_stream}};
    table.script_digests = {"'sha256-a'", "'sha256-b'"};
    table.page_digests = {{"/index.html", {"'sha256-inline'"}}, {"/other.html", {}}};
    return table;
  }
};

TEST_F(AssetProviderTest, GetDecompressesAfreshOnEveryCall) {
  const host::AssetProvider provider(table());
  auto first = provider.get("/index.html");
  ASSERT_TRUE(first);
  EXPECT_EQ(*first, page);
  // Clearing the returned bytes must not change later results, so get hands out a buffer of its
  // own on every call.
  first->clear();
  EXPECT_EQ(provider.get("/index.html"), page);
  EXPECT_EQ(provider.get("/empty.txt"), std::vector<std::uint8_t>{});
}

// Lookup is byte-exact: no leading slash is added, case is not folded, and there is no
// trailing-slash or extension fallback.
TEST_F(AssetProviderTest, GetFindsOnlyTheExactPath) {
  const host::AssetProvider provider(table());
  for (const char* path :
       {"index.html", "/index.htm", "/INDEX.HTML", "/index.html/", "/missing.js", ""}) {
    EXPECT_FALSE(provider.get(path)) << path;
  }
}

TEST_F(AssetProviderTest, BrokenStreamsGiveNothing) {
  // A stream that is cut short, has an extra byte, is not Brotli at all, or has zero length yields
  // no value. By contrast, the compressed empty file is valid and gives empty bytes.
  const std::vector<std::uint8_t> truncated(page_stream.begin(), page_stream.end() - 1);
  auto trailing = page_stream;
  trailing.push_back(0);
  const auto garbage = bytes_of("not a brotli stream at all");
  const std::vector<std::uint8_t> nothing;

  host::AssetTable broken;
  broken.files = {{"/truncated", truncated},
                  {"/trailing", trailing},
                  {"/garbage", garbage},
                  {"/nothing", nothing}};
  const host::AssetProvider provider(std::move(broken));
  for (const char* path : {"/truncated", "/trailing", "/garbage", "/nothing"}) {
    EXPECT_FALSE(provider.get(path)) << path;
  }
}

TEST_F(AssetProviderTest, ListsEveryPathWithItsStoredStream) {
  const host::AssetProvider provider(table());
  const auto files = provider.list();
  // Entries come sorted by path, so /empty.txt precedes /index.html, and each entry points at the
  // fixture's own stream storage.
  ASSERT_EQ(files.size(), 2U);
  EXPECT_EQ(files[0].first, "/empty.txt");
  EXPECT_EQ(files[0].second.data(), empty_stream.data());
  EXPECT_EQ(files[1].first, "/index.html");
  EXPECT_EQ(files[1].second.data(), page_stream.data());
}

TEST_F(AssetProviderTest, DigestsAreTheScriptDigestsThenThePagesOwn) {
  const host::AssetProvider provider(table());
  using Sources = std::vector<std::string>;
  // Script digests come first, in table order, followed by the page's own. A page with an empty
  // list or with no entry gets only the script digests.
  EXPECT_EQ(provider.digests("/index.html"),
            (Sources{"'sha256-a'", "'sha256-b'", "'sha256-inline'"}));
  EXPECT_EQ(provider.digests("/other.html"), (Sources{"'sha256-a'", "'sha256-b'"}));
  EXPECT_EQ(provider.digests("/no-entry.html"), (Sources{"'sha256-a'", "'sha256-b'"}));
}

}  // namespace
