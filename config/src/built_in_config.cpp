/*
 * Supplies the fixed built-in configuration and derives the product information from it; a version
 * that is not semantic surfaces only in product_info, as an exception.
 */
#include "built_in_config.h"

#include <stdexcept>

namespace vqn_app_lib::config {

host::BuiltInConfig built_in_config() {
  host::BuiltInConfig config;
  config.product_name = "vQN";
  config.version = "0.1.0";
  config.identifier = "de.morvanti.vqn";
  // Pages may reach the native bridge and nothing else over the network.
  config.csp.emplace("connect-src", "ipc: http://ipc.localhost");
  config.csp.emplace("default-src", "'self'");
  config.csp.emplace("img-src", "'self' data:");
  config.csp.emplace("style-src", "'self'");
  config.frontend_folder = "../ui";
  config.bundle_icons = {"icons/32x32.png", "icons/128x128.png", "icons/128x128@2x.png",
                         "icons/icon.icns", "icons/icon.ico"};
  config.global_api = true;
  // Plugin settings are stored as JSON text and are not parsed here.
  config.plugins.emplace(
      "deep-link",
      R"({"desktop":{"schemes":["vqn"]},"mobile":[{"appLink":false,"scheme":["vqn"]}]})");
  // No endpoint and no key: this build has no update source.
  config.plugins.emplace("updater", R"({"endpoints":[],"pubkey":""})");
  return config;
}

host::ProductInfo product_info(const host::BuiltInConfig& config) {
  auto version = host::SemVer::parse(config.version);
  if (!version) {
    // An empty parse result becomes an invalid_argument that quotes the version text, so building
    // the context fails instead of going on without a version.
    throw std::invalid_argument("the version \"" + config.version + "\" is not a semantic version");
  }
  // Only the name comes from the configuration; the other fields are fixed text, and the authors
  // field is left empty.
  return {
      .name = config.product_name,
      .version = std::move(*version),
      .authors = "",
      .description = "vQN app for macOS, Windows, iOS and Android",
      .package_name = "vqn-app",
      .copyright = "© 2026 morvanti GmbH",
      .homepage = "https://morvanti.de",
  };
}

}  // namespace vqn_app_lib::config
