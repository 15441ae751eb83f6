// The list file reader on any bytes: whatever it accepts survives both
// writers and reads back equal.
#include "installations/installations.h"

#include "fuzz_check.h"

using vqn_app_lib::installations::Installations;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto read = Installations::from_json(fuzz::text_of(data, size));
  if (!read) return 0;
  fuzz::require(Installations::from_json(read->to_pretty_json()) == read,
                "the file form reads back equal");
  fuzz::require(Installations::from_json(read->to_json()) == read,
                "the compact form reads back equal");
  return 0;
}
