// pack-assets <folder> <output.cpp>
// Packs every file of the start-page folder (names starting with "." aside)
// into a C++ source: one Brotli stream per file, the policy digests of the
// script files and, per HTML page, the digests of its inline scripts.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

#include "pack-assets/asset_folder.h"
#include "pack-assets/asset_table_source.h"
#include "pack-assets/brotli_stream.h"
#include "pack-assets/csp_digest.h"
#include "pack-assets/inline_scripts.h"
#include "pack-assets/script_order.h"

namespace fs = std::filesystem;

namespace {

// Reads the whole file as bytes; binary mode keeps them exactly as stored, so streams and digests
// cover the real file. Only bad() throws, since reaching the end of the file sets other flags.
std::vector<std::uint8_t> read_file(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    throw std::runtime_error("cannot open " + file.string());
  }
  std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                  std::istreambuf_iterator<char>()};
  if (in.bad()) {
    throw std::runtime_error("cannot read " + file.string());
  }
  return bytes;
}

// A single pass over the files in path order: every file gets a stream, each .js file a digest,
// and each .html page a list of inline-script digests.
tools::PackedAssets pack(const fs::path& folder) {
  tools::PackedAssets packed;
  std::map<std::string, std::string> script_digest_of;
  for (const auto& [path, file] : tools::asset_folder_files(folder)) {
    const auto bytes = read_file(file);
    packed.streams.emplace(path, tools::brotli_stream(bytes));
    if (path.ends_with(".js")) {
      script_digest_of.emplace(path, tools::csp_digest(bytes));
    }
    if (path.ends_with(".html")) {
      // operator[] creates the page entry before the scan, so a page without inline scripts still
      // gets an empty list.
      auto& page = packed.page_digests[path];
      for (const auto& script :
           tools::inline_scripts({reinterpret_cast<const char*>(bytes.data()), bytes.size()})) {
        page.push_back(tools::csp_digest(
            {reinterpret_cast<const std::uint8_t*>(script.data()), script.size()}));
      }
    }
  }
  // Script digests are first keyed by path and only then laid out in script_order's order rather
  // than alphabetical order.
  std::vector<std::string> scripts;
  scripts.reserve(script_digest_of.size());
  for (const auto& entry : script_digest_of) {
    scripts.push_back(entry.first);
  }
  for (const auto& path : tools::script_order(scripts)) {
    packed.script_digests.push_back(script_digest_of.at(path));
  }
  return packed;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: pack-assets <folder> <output.cpp>\n";
    // 2 means wrong usage; 1 means packing or writing failed.
    return 2;
  }
  try {
    // The source is built in memory first, so a pack that throws leaves any existing output file
    // untouched.
    std::ostringstream source;
    tools::write_asset_table_source(source, pack(argv[1]));
    std::ofstream out(argv[2], std::ios::binary);
    out << source.str();
    // flush returns the stream, and its failure state covers both a failed open and a failed
    // write.
    if (!out.flush()) {
      throw std::runtime_error(std::string("cannot write ") + argv[2]);
    }
  } catch (const std::exception& error) {
    std::cerr << "pack-assets: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
