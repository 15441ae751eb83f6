// A page's bridge request on any bytes: method, path and body, split at the
// first two line breaks. Read or refused, never a crash.
#include "bridge_call.h"

#include "fuzz_check.h"

namespace {

std::string_view next_line(std::string_view& rest) {
  const auto end = rest.find('\n');
  const std::string_view line = rest.substr(0, end);
  rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
  return line;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view rest = fuzz::text_of(data, size);
  const std::string_view method = next_line(rest);
  const std::string_view path = next_line(rest);
  const auto call = host::detail::read_bridge_call(method, path, rest);
  if (!call) return 0;
  fuzz::require(method == "POST", "only a POST is read");
  fuzz::require(!call.value().command.empty(), "a read call names a command");
  fuzz::require(call.value().args.is_object(), "a read call has an object of arguments");
  return 0;
}
