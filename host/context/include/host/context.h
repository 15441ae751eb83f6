// What an application tells the framework about itself: configuration,
// product information, embedded files, permissions and page-API scripts.
// Built once before the application is built and never changed afterwards.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace host {

// A semantic version (semver.org): major.minor.patch[-pre][+build].
struct SemVer {
  std::uint64_t major = 0;
  std::uint64_t minor = 0;
  std::uint64_t patch = 0;
  std::vector<std::string> pre_release;
  std::vector<std::string> build;

  static std::optional<SemVer> parse(std::string_view text);
  std::string to_string() const;
  bool operator==(const SemVer&) const = default;
};

struct ProductInfo {
  std::string name;
  SemVer version;
  std::string authors;
  std::string description;
  std::string package_name;
  std::string copyright;
  std::string homepage;  // an absolute web address
};

// Directive name -> source list; written into a policy text in no fixed order.
using ContentSecurityPolicy = std::unordered_map<std::string, std::string>;

struct BuiltInConfig {
  std::string product_name;
  std::string version;
  std::string identifier;
  ContentSecurityPolicy csp;
  std::string frontend_folder;
  std::vector<std::string> bundle_icons;
  bool global_api = false;
  // Plugin identifier -> its settings as JSON text, ordered by key.
  std::map<std::string, std::string> plugins;
};

// The embedded files of the local pages, as the build packed them.
struct AssetTable {
  // Path with leading slash -> one complete Brotli stream of the file.
  std::unordered_map<std::string_view, std::span<const std::uint8_t>> files;
  // "'sha256-…'" sources of the script files.
  std::vector<std::string> script_digests;
  // HTML page path -> sources of the scripts written inside that page.
  std::map<std::string, std::vector<std::string>> page_digests;
};

// The framework's read access to the AssetTable. Every get decompresses
// afresh; nothing is cached.
class AssetProvider {
 public:
  explicit AssetProvider(AssetTable table) : table_(std::move(table)) {}

  // The plain content, or nothing for an unknown path or a broken stream.
  std::optional<std::vector<std::uint8_t>> get(std::string_view path) const;
  std::vector<std::pair<std::string_view, std::span<const std::uint8_t>>> list() const;
  std::vector<std::string> digests(std::string_view page_path) const;

 private:
  AssetTable table_;
};

struct Permission {
  std::string identifier;
  std::vector<std::string> commands_allowed;
  std::vector<std::string> commands_denied;
  std::vector<std::string> scope_allowed;  // JSON texts of scope entries
  std::vector<std::string> scope_denied;
};

struct PermissionManifest {
  std::string key;  // plugin identifier, e.g. "core:window" or "opener"
  std::vector<std::string> default_set;
  std::vector<Permission> permissions;
};

// A glob pattern over window and web-view labels: "*", "?" and "[…]".
class GlobPattern {
 public:
  static std::optional<GlobPattern> compile(std::string_view pattern);
  bool matches(std::string_view label) const;
  const std::string& text() const { return text_; }

 private:
  explicit GlobPattern(std::string text) : text_(std::move(text)) {}
  std::string text_;
};

enum class ExecutionContext { local, remote };

struct CommandGrant {
  ExecutionContext context = ExecutionContext::local;
  std::vector<GlobPattern> window_patterns;
  std::vector<GlobPattern> webview_patterns;
};

struct PermissionTable {
  // Command key ("plugin:window|title") -> its grants.
  std::map<std::string, std::vector<CommandGrant>> allowed;
};

// An icon in one or more sizes, each a PNG image.
struct Icon {
  std::vector<std::vector<std::uint8_t>> pngs;
};

struct AppContext {
  BuiltInConfig config;
  std::unique_ptr<const AssetProvider> assets;
  std::optional<Icon> window_icon;
  ProductInfo product_info;
  std::vector<PermissionManifest> manifests;
  PermissionTable permissions;
  std::vector<std::string> page_api_scripts;
};

}  // namespace host
