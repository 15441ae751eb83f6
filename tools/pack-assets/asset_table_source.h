#pragma once

#include <cstdint>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace tools {

// What the build packs from the start-page folder.
struct PackedAssets {
  std::map<std::string, std::vector<std::uint8_t>> streams;  // path -> Brotli stream
  std::vector<std::string> script_digests;
  std::map<std::string, std::vector<std::string>> page_digests;  // HTML page path -> inline digests
};

// The C++ source that defines vqn_app_lib::config::embedded_assets() over the packed data.
void write_asset_table_source(std::ostream& out, const PackedAssets& assets);

}  // namespace tools
