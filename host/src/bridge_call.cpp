#include "bridge_call.h"

#include "percent_decode.h"

namespace host::detail {

Result<BridgeCall> read_bridge_call(std::string_view method, std::string_view path,
                                    std::string_view body) {
  if (method != "POST")
    return Error{"malformed bridge call: method " + std::string(method) + " instead of POST"};
  if (!path.starts_with('/')) return Error{"malformed bridge call: no command"};
  std::optional<std::string> command = percent_decode(path.substr(1));
  if (!command || command->empty()) return Error{"malformed bridge call: no command"};
  nlohmann::json args = nlohmann::json::parse(body, nullptr, false);
  if (!args.is_object())
    return Error{"malformed bridge call: the arguments of " + *command + " are not a JSON object"};
  return BridgeCall{std::move(*command), std::move(args)};
}

}  // namespace host::detail
