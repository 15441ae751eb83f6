// A page's bridge request read into a command call: POST to
// ipc://localhost/<command, percent-encoded> with the JSON arguments as a
// text/plain body. The caller is checked before the body is touched, so a
// refused page gets the same answer whatever it sends and its body is never read.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "host/result.h"

namespace host::detail {

// A bridge call's arguments are a few short strings; nothing honest comes near this.
inline constexpr std::size_t max_bridge_arguments = std::size_t{1} << 20;

struct BridgeRequest {
  std::string_view method;
  std::string_view path;
  std::optional<std::string_view> content_type;  // absent when the request has none
};

struct BridgeCall {
  std::string command;
  nlohmann::json args;
};

// Whether the calling page may run the command; its error is the page's answer.
using CallerCheck = std::function<Status(const std::string& command)>;
// Reads at most `at_most` bytes of the request body.
using BodyReader = std::function<Result<std::string>(std::size_t at_most)>;

// Order: the command from the path, the caller, then the method and the body.
Result<BridgeCall> read_bridge_call(const BridgeRequest& request, const CallerCheck& check_caller,
                                    const BodyReader& read_body);

// Reads `read_chunk` into a buffer of at most `at_most` bytes until it ends (0)
// or the buffer is full; never asks for more than fits.
using ChunkReader = std::function<Result<std::size_t>(char* buffer, std::size_t size)>;
Result<std::string> read_at_most(const ChunkReader& read_chunk, std::size_t at_most);

}  // namespace host::detail
