/*
 * Checks the context that build_context makes from the embedded asset table against literal values
 * and files of the source tree: configuration, policy, plugin settings, product information,
 * window icon and served files. One context is built for the suite and only read by its tests. The
 * last test instead builds a context with context_thread_body from a one-file table.
 */
#include "config/app_context.h"

#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "config/embedded_assets.h"
#include "host/page_policy.h"
#include "source_files.h"

namespace {

class AppContextTest : public testing::Test {
 protected:
  // Runs once before the suite's first test, so every TEST_F reads the same context through the
  // static pointer.
  static void SetUpTestSuite() {
    context = new host::AppContext(
        vqn_app_lib::config::build_context(vqn_app_lib::config::embedded_assets()));
  }
  static void TearDownTestSuite() {
    delete context;
    context = nullptr;
  }
  static host::AppContext* context;
};

host::AppContext* AppContextTest::context = nullptr;

TEST_F(AppContextTest, NamesTheProduct) {
  const auto& config = context->config;
  EXPECT_EQ(config.product_name, "vQN");
  EXPECT_EQ(config.version, "0.1.0");
  EXPECT_EQ(config.identifier, "de.morvanti.vqn");
  EXPECT_EQ(config.frontend_folder, "../ui");
  EXPECT_EQ(config.bundle_icons, (std::vector<std::string>{"icons/32x32.png", "icons/128x128.png",
                                                           "icons/128x128@2x.png",
                                                           "icons/icon.icns", "icons/icon.ico"}));
  EXPECT_TRUE(config.global_api);
}

TEST_F(AppContextTest, PolicyHasExactlyTheFourDirectives) {
  const host::ContentSecurityPolicy expected{{"connect-src", "ipc: http://ipc.localhost"},
                                             {"default-src", "'self'"},
                                             {"img-src", "'self' data:"},
                                             {"style-src", "'self'"}};
  EXPECT_EQ(context->config.csp, expected);
}

TEST_F(AppContextTest, PluginSettingsAreJsonWithKeysInOrder) {
  using nlohmann::json;
  const std::map<std::string, json> expected{
      {"deep-link",
       {{"desktop", {{"schemes", {"vqn"}}}},
        {"mobile", {{{"appLink", false}, {"scheme", {"vqn"}}}}}}},
      {"updater", {{"endpoints", json::array()}, {"pubkey", ""}}}};
  // Comparing sizes first and then looking up each expected key means an extra plugin in the
  // configuration fails here and does not go unnoticed.
  ASSERT_EQ(context->config.plugins.size(), expected.size());
  for (const auto& [plugin, value] : expected) {
    ASSERT_TRUE(context->config.plugins.contains(plugin)) << plugin;
    const auto& text = context->config.plugins.at(plugin);
    // The parse check compares meaning only; the next line also requires the stored text to equal
    // the compact dump, without blanks, so the text must match byte for byte.
    EXPECT_EQ(json::parse(text), value) << plugin;
    EXPECT_EQ(text, value.dump()) << plugin;  // nlohmann writes object keys in ascending order
  }
}

TEST_F(AppContextTest, ProductInfoCarriesTheParsedVersion) {
  const auto& info = context->product_info;
  EXPECT_EQ(info.name, "vQN");
  EXPECT_EQ(info.version, (host::SemVer{0, 1, 0, {}, {}}));
  EXPECT_EQ(info.version.to_string(), "0.1.0");
  EXPECT_EQ(info.authors, "");
  EXPECT_EQ(info.description, "vQN app for macOS, Windows, iOS and Android");
  EXPECT_EQ(info.package_name, "vqn-app");
  EXPECT_EQ(info.copyright, "© 2026 morvanti GmbH");
  EXPECT_EQ(info.homepage, "https://morvanti.de");
}

TEST_F(AppContextTest, WindowIconHasEverySizeOfTheIconSet) {
  ASSERT_TRUE(context->window_icon);
  std::vector<std::uint32_t> widths;
  for (const auto& png : context->window_icon->pngs) widths.push_back(config_tests::png_width(png));
  // The six images of the icon group come first, from 16 to 256 pixels wide, followed by the 128
  // pixel PNG, which the next check compares byte for byte with its file.
  EXPECT_EQ(widths, (std::vector<std::uint32_t>{16, 24, 32, 48, 64, 256, 128}));
  EXPECT_EQ(context->window_icon->pngs.back(),
            config_tests::read_bytes(config_tests::source_path("icons/128x128.png")));
}

TEST_F(AppContextTest, ServesTheTableItWasGiven) {
  ASSERT_TRUE(context->assets);
  const auto page = context->assets->get("/index.html");
  ASSERT_TRUE(page);
  EXPECT_EQ(*page, config_tests::read_bytes(config_tests::source_path("ui/index.html")));
}

// The header of the start page: the four configured directives and a
// script-src of 'self' and the script digests, nothing else.
TEST_F(AppContextTest, StartPagePolicyAddsScriptSrcWithTheDigests) {
  const auto digests = context->assets->digests("/index.html");
  const auto header = host::policy_for_page(context->config.csp, {{}, digests});

  std::map<std::string, std::string> directives;
  std::istringstream parts(header);
  // Splits the header at each ';', strips leading blanks and cuts at the first blank, so "img-src
  // 'self' data:" becomes the name img-src with the value "'self' data:". A header ending in ';'
  // would leave an empty part and so an extra empty entry, and emplace keeps only the first of two
  // equal names.
  for (std::string part; std::getline(parts, part, ';');) {
    part.erase(0, part.find_first_not_of(' '));
    const auto blank = part.find(' ');
    directives.emplace(part.substr(0, blank), part.substr(blank + 1));
  }
  std::map<std::string, std::string> expected{{"connect-src", "ipc: http://ipc.localhost"},
                                              {"default-src", "'self'"},
                                              {"img-src", "'self' data:"},
                                              {"style-src", "'self'"}};
  // A folder without scripts has no digests, and then nothing is added.
  if (!digests.empty()) {
    // script-src starts with 'self' and then lists every digest in the provider's order, each
    // after one blank.
    expected["script-src"] = "'self'";
    for (const auto& digest : digests) {
      expected["script-src"] += " " + digest;
    }
  }
  EXPECT_EQ(directives, expected) << header;
}

TEST(ContextThreadBody, BuildsTheContextFromTheTable) {
  host::AssetTable table;
  const std::vector<std::uint8_t> stream{0x06};  // the empty file
  table.files = {{"/only.txt", stream}};
  // The table is moved in, yet the identifier checked below is the configured one, so the
  // configuration does not come from the table's files.
  const auto context = vqn_app_lib::config::context_thread_body(std::move(table));
  EXPECT_EQ(context.assets->get("/only.txt"), std::vector<std::uint8_t>{});
  // Only the given table's files are served, so this context has no start page.
  EXPECT_FALSE(context.assets->get("/index.html"));
  EXPECT_EQ(context.config.identifier, "de.morvanti.vqn");
}

}  // namespace
