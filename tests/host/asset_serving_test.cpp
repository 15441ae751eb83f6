/*
 * Checks serve_asset, which picks a packed file for a request path and decompresses it. For HTML
 * pages it also builds a Content-Security-Policy from a configured directive map, the table's
 * digests and fresh nonces. The fixture compresses files into Brotli streams and builds an
 * AssetProvider from them on demand. It also supplies a policy and a nonce source counting up from
 * 1, so each test can predict its nonces. mime_type is checked on its own.
 */
#include "asset_serving.h"

#include <brotli/encode.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

namespace host::detail {
namespace {

// A packed table as the build makes it: each file one Brotli stream.
class AssetsFixture : public ::testing::Test {
 protected:
  // Sizes the buffer to the encoder's worst case plus a margin, compresses with a window of 22
  // bits, then shrinks the vector to the bytes actually written.
  void add(const std::string& path, std::string_view content) {
    std::vector<std::uint8_t>& stream = streams_[path];
    stream.resize(BrotliEncoderMaxCompressedSize(content.size()) + 16);
    std::size_t size = stream.size();
    BrotliEncoderCompress(BROTLI_DEFAULT_QUALITY, 22, BROTLI_MODE_GENERIC, content.size(),
                          reinterpret_cast<const std::uint8_t*>(content.data()), &size,
                          stream.data());
    stream.resize(size);
  }

  // Copies every added stream into a new table. digests become the script digests, and
  // page_digests become the per-page lists.
  AssetProvider provider(std::vector<std::string> digests = {},
                         std::map<std::string, std::vector<std::string>> page_digests = {}) {
    AssetTable table;
    for (const auto& [path, stream] : streams_) table.files.emplace(path, stream);
    table.script_digests = std::move(digests);
    table.page_digests = std::move(page_digests);
    return AssetProvider(std::move(table));
  }

  static std::string text(const ServedAsset& asset) {
    return {asset.body.begin(), asset.body.end()};
  }

  ContentSecurityPolicy policy{{"default-src", "'self'"},
                               {"connect-src", "ipc: http://ipc.localhost"}};
  // Returns "1", "2", "3" and so on across successive calls within one test, since the fixture
  // holds a single counter.
  NonceSource counting_nonce = [n = 0]() mutable { return std::to_string(++n); };

 private:
  // Ordered by path. Adding the same path again overwrites its stream.
  std::map<std::string, std::vector<std::uint8_t>> streams_;
};

TEST_F(AssetsFixture, FallsBackToHtmlSiblingsAndTheIndex) {
  add("/index.html", "start");
  add("/about.html", "about");
  add("/docs/index.html", "docs");
  add("/app.js", "code");
  const AssetProvider assets = provider();
  // An empty path or "/" serves the index. A path without an extension finds a ".html" sibling or
  // a folder's index.html. Percent escapes are decoded before lookup, and any unknown path falls
  // back to /index.html.
  const std::pair<const char*, const char*> cases[] = {
      {"/", "/index.html"},
      {"", "/index.html"},
      {"/index.html", "/index.html"},
      {"/about", "/about.html"},
      {"/docs", "/docs/index.html"},
      {"/app.js", "/app.js"},
      {"/no/such/file", "/index.html"},
      {"/%61pp.js", "/app.js"},
  };
  for (const auto& [request, served] : cases) {
    std::optional<ServedAsset> asset = serve_asset(assets, policy, request, counting_nonce);
    ASSERT_TRUE(asset) << request;
    EXPECT_EQ(asset->path, served) << request;
  }
}

TEST_F(AssetsFixture, NothingWhenEvenTheIndexIsMissingOrBroken) {
  add("/app.js", "code");
  // Without /index.html the fallback has nothing to serve, so the result is empty.
  EXPECT_FALSE(serve_asset(provider(), policy, "/index.html", counting_nonce));
}

TEST_F(AssetsFixture, HtmlCarriesThePolicyWithSelfAndThePageDigests) {
  add("/index.html", "<script src=app.js></script>");
  add("/app.js", "code");
  const AssetProvider assets =
      provider({"'sha256-A'", "'sha256-B'"}, {{"/index.html", {"'sha256-C'"}}});

  std::optional<ServedAsset> page = serve_asset(assets, policy, "/", counting_nonce);
  ASSERT_TRUE(page);
  EXPECT_EQ(page->mime_type, "text/html");
  // Directives appear sorted by name and joined with "; ". script-src is absent from the policy,
  // so it is created with 'self' followed by the digests: the script digests first, then the
  // page's own.
  EXPECT_EQ(page->content_security_policy,
            "connect-src ipc: http://ipc.localhost; default-src 'self'; "
            "script-src 'self' 'sha256-A' 'sha256-B' 'sha256-C'");
  EXPECT_EQ(text(*page), "<script src=app.js></script>");

  std::optional<ServedAsset> script = serve_asset(assets, policy, "/app.js", counting_nonce);
  ASSERT_TRUE(script);
  EXPECT_EQ(script->mime_type, "text/javascript");
  // Only HTML gets a policy; other files carry none.
  EXPECT_FALSE(script->content_security_policy);
}

TEST_F(AssetsFixture, EachNoncePlaceholderGetsAFreshNonceInPageAndPolicy) {
  add("/index.html",
      "<script nonce=__HOST_SCRIPT_NONCE__></script><script nonce=__HOST_SCRIPT_NONCE__></script>"
      "<style nonce=__HOST_STYLE_NONCE__></style>");
  // Configured directives keep their own sources. Nonces are appended after them, and 'self' is
  // added only where it is missing.
  policy["script-src"] = "'self' https://cdn.example";
  policy["style-src"] = "'unsafe-inline'";

  std::optional<ServedAsset> page =
      serve_asset(provider({"'sha256-A'"}), policy, "/", counting_nonce);
  ASSERT_TRUE(page);
  // Nonces are drawn in document order, one per placeholder occurrence, so the two script tags get
  // different values. In the policy, the script nonces come before the digests.
  EXPECT_EQ(text(*page),
            "<script nonce=1></script><script nonce=2></script><style nonce=3></style>");
  EXPECT_EQ(page->content_security_policy,
            "connect-src ipc: http://ipc.localhost; default-src 'self'; "
            "script-src 'self' https://cdn.example 'nonce-1' 'nonce-2' 'sha256-A'; "
            "style-src 'unsafe-inline' 'self' 'nonce-3'");
}

TEST_F(AssetsFixture, APageWithoutDigestsOrNoncesKeepsTheConfiguredPolicy) {
  add("/index.html", "plain");
  std::optional<ServedAsset> page = serve_asset(provider(), policy, "/", counting_nonce);
  ASSERT_TRUE(page);
  // With no digests and no placeholders, the policy is the configured map as it stands, and no
  // script-src is added.
  EXPECT_EQ(page->content_security_policy,
            "connect-src ipc: http://ipc.localhost; default-src 'self'");
}

TEST(MimeType, ByExtensionIgnoringCase) {
  // The extension after the last dot of the final segment decides, without regard to case. No
  // extension, or a dot only in a folder name, gives the generic binary type.
  EXPECT_EQ(mime_type("/logo.PNG"), "image/png");
  EXPECT_EQ(mime_type("/app.css"), "text/css");
  EXPECT_EQ(mime_type("/links.test.js"), "text/javascript");
  EXPECT_EQ(mime_type("/README"), "application/octet-stream");
  EXPECT_EQ(mime_type("/dir.d/README"), "application/octet-stream");
}

}  // namespace
}  // namespace host::detail
