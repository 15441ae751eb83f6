// A page's bridge request read into a command call: POST to
// ipc://localhost/<command, percent-encoded> with the JSON arguments as body.
#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "host/result.h"

namespace host::detail {

struct BridgeCall {
  std::string command;
  nlohmann::json args;
};

Result<BridgeCall> read_bridge_call(std::string_view method, std::string_view path,
                                    std::string_view body);

}  // namespace host::detail
