// Times one change of the installations store as the start page makes it:
// starring an installation, written to installations.json under the lock.
// Prints the median of many changes against a list of the given length.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "installations/store.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s FOLDER LIST_LENGTH\n", argv[0]);
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  const int length = std::max(2, std::atoi(argv[2]));
  std::filesystem::create_directories(folder);
  auto store = vqn_app_lib::installations::Store::load(folder);
  std::vector<std::string> urls;
  for (int i = 0; i < length; ++i) {
    urls.push_back("https://vqn" + std::to_string(i) + ".example.org");
    (void)store.remember(urls.back());
  }
  std::vector<double> times;
  for (int round = 0; round < 201; ++round) {
    const auto start = std::chrono::steady_clock::now();
    (void)store.set_standard(urls[static_cast<std::size_t>(round % length)]);
    times.push_back(
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
            .count());
  }
  std::ranges::sort(times);
  std::printf("%.1f\n", times[times.size() / 2]);
  return 0;
}
