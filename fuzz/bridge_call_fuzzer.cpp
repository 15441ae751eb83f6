// A page's bridge request on any bytes: method, path and content type on the
// first three lines, the body after them. Each request is read once for a
// caller that may call anything and once for one that may call nothing: read
// or refused, never a crash, and a refused caller's body is never touched.
#include "bridge_call.h"
#include "permission_check.h"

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
  using namespace host::detail;
  std::string_view rest = fuzz::text_of(data, size);
  const std::string_view method = next_line(rest);
  const std::string_view path = next_line(rest);
  const std::string_view content_type = next_line(rest);
  const BridgeRequest request{method, path,
                              content_type.empty() ? std::nullopt : std::optional(content_type)};
  int reads = 0;
  const BodyReader body = [&](std::size_t at_most) -> host::Result<std::string> {
    ++reads;
    return std::string(rest.substr(0, at_most));
  };

  const auto refused = read_bridge_call(
      request, [](const std::string& command) -> host::Status { return not_allowed(command); },
      body);
  fuzz::require(!refused, "a refused caller gets no call");
  fuzz::require(reads == 0, "a refused caller's body is never read");

  const auto call = read_bridge_call(
      request, [](const std::string&) -> host::Status { return {}; }, body);
  fuzz::require(reads <= 1, "the body is read at most once");
  if (!call) return 0;
  fuzz::require(method == "POST", "only a POST is read");
  fuzz::require(!call.value().command.empty(), "a read call names a command");
  fuzz::require(call.value().args.is_object(), "a read call has an object of arguments");
  fuzz::require(rest.size() <= max_bridge_arguments, "no call past the size bound");
  return 0;
}
