/*
 * Validates a page's bridge call in a fixed order: the command from the percent-decoded path, the
 * caller check for that command, then POST, a text/plain body within max_bridge_arguments, and a
 * JSON object as arguments. read_at_most reads a chunked source up to a byte limit.
 */
#include "bridge_call.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "strict_percent_decode.h"

namespace host::detail {

namespace {

// The media type without its parameters, lowercased.
std::string essence(std::string_view content_type) {
  // "Text/Plain; charset=utf-8" → "text/plain"; only spaces are trimmed.
  content_type = content_type.substr(0, content_type.find(';'));
  while (!content_type.empty() && content_type.back() == ' ') content_type.remove_suffix(1);
  while (!content_type.empty() && content_type.front() == ' ') content_type.remove_prefix(1);
  std::string lowered(content_type);
  std::ranges::transform(lowered, lowered.begin(),
                         [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lowered;
}

}  // namespace

Result<BridgeCall> read_bridge_call(const BridgeRequest& request, const CallerCheck& check_caller,
                                    const BodyReader& read_body) {
  if (!request.path.starts_with('/')) return Error{"malformed bridge call: no command"};
  std::optional<std::string> command = strict_percent_decode(request.path.substr(1));
  if (!command || command->empty()) return Error{"malformed bridge call: no command"};
  // The caller is checked before method and body, so a refused caller's body is never read.
  if (Status allowed = check_caller(*command); !allowed) return allowed.error();

  if (request.method != "POST") {
    return Error{"malformed bridge call: method " + std::string(request.method) +
                 " instead of POST"};
  }
  const std::string arguments_of = "malformed bridge call: the arguments of " + *command;
  // Only text is read: a body that holds a Blob or a File (which the page marks with
  // its own type, or none) is one the engine cannot hand over.
  if (!request.content_type || essence(*request.content_type) != "text/plain") {
    return Error{arguments_of + " are not sent as text/plain"};
  }
  // Asking for one byte over the limit tells a body of exactly the limit from a larger one without
  // reading the rest.
  Result<std::string> body = read_body(max_bridge_arguments + 1);
  if (!body) return Error{arguments_of + " could not be read: " + body.error().message};
  if (body.value().size() > max_bridge_arguments) {
    return Error{arguments_of + " are larger than 1 MiB"};
  }
  // Parsing without exceptions yields a discarded value on bad JSON; it, arrays and scalars all
  // fail the object check.
  nlohmann::json args = nlohmann::json::parse(body.value(), nullptr, false);
  if (!args.is_object()) return Error{arguments_of + " are not a JSON object"};
  return BridgeCall{std::move(*command), std::move(args)};
}

Result<std::string> read_at_most(const ChunkReader& read_chunk, std::size_t at_most) {
  std::string data;
  constexpr std::size_t chunk_size = 16384;
  std::array<char, chunk_size> buffer{};
  while (data.size() < at_most) {
    // Each read asks only for the room left, so data never exceeds at_most; a zero read ends
    // early, and a read error drops what was read.
    Result<std::size_t> read =
        read_chunk(buffer.data(), std::min(buffer.size(), at_most - data.size()));
    if (!read) return read.error();
    if (read.value() == 0) break;
    data.append(buffer.data(), read.value());
  }
  return data;
}

}  // namespace host::detail
