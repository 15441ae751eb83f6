/*
 * Gives a bridge command its arguments and a single answer. Each copy of an Invoke shares one
 * Responder, so resolve and reject go through one settle that lets only the first answer through.
 * When the last copy is dropped, the Responder's destructor rejects the call if nothing answered
 * it. The argument readers look up a key in the JSON arguments and turn a missing key or a wrong
 * type into an Error that names the argument and the command.
 */
#include "host/invoke.h"

#include <atomic>

namespace host {

class Invoke::Responder {
 public:
  Responder(std::string command, Settle settle)
      : command_(std::move(command)), settle_(std::move(settle)) {}
  // Runs when the last Invoke sharing this Responder goes; after an answer, settle ignores this
  // one.
  ~Responder() { settle(false, "command " + command_ + " ended without an answer"); }

  void settle(bool ok, std::string body) {
    // exchange sets the flag and returns its old value in one step, so of two racing answers only
    // one reaches settle_.
    if (answered_.exchange(true)) return;
    settle_(ok, std::move(body));
  }

 private:
  std::string command_;
  Settle settle_;
  std::atomic<bool> answered_{false};
};

namespace {

const char* type_name(const nlohmann::json& value) {
  switch (value.type()) {
    case nlohmann::json::value_t::null: return "null";
    case nlohmann::json::value_t::boolean: return "a boolean";
    case nlohmann::json::value_t::string: return "a string";
    case nlohmann::json::value_t::array: return "an array";
    case nlohmann::json::value_t::object: return "an object";
    // Every other type, including the integer, unsigned and floating kinds, is named a number.
    default: return "a number";
  }
}

const nlohmann::json* find_argument(const nlohmann::json& args, std::string_view key) {
  // Arguments that are not an object have no keys, so required_string reports every key as missing
  // and optional_string gives none.
  if (!args.is_object()) return nullptr;
  auto found = args.find(key);
  return found == args.end() ? nullptr : &*found;
}

}  // namespace

Invoke::Invoke(AppHandle app, Window window, std::string command, nlohmann::json args,
               Settle settle)
    : app_(std::move(app)),
      window_(std::move(window)),
      command_(command),
      args_(std::make_shared<const nlohmann::json>(std::move(args))),
      responder_(std::make_shared<Responder>(std::move(command), std::move(settle))) {}

void Invoke::resolve(std::string json_text) const {
  responder_->settle(true, std::move(json_text));
}

void Invoke::reject(std::string text) const { responder_->settle(false, std::move(text)); }

Result<std::string> Invoke::required_string(std::string_view key) const {
  const nlohmann::json* value = find_argument(*args_, key);
  const std::string where = "argument `" + std::string(key) + "` of command `" + command_ + "`";
  // For args {"path": 3} and command open, the error reads "argument `path` of command `open` has
  // the wrong type: found a number, expected a string".
  if (value == nullptr) return Error{where + " is missing"};
  if (!value->is_string()) {
    return Error{where + " has the wrong type: found " + type_name(*value) + ", expected a string"};
  }
  return value->get<std::string>();
}

Result<std::optional<std::string>> Invoke::optional_string(std::string_view key) const {
  const nlohmann::json* value = find_argument(*args_, key);
  // A missing key and an explicit null both count as absent, so {"name": null} gives an empty
  // optional and not an error.
  if (value == nullptr || value->is_null()) return std::optional<std::string>();
  if (!value->is_string()) {
    return Error{"argument `" + std::string(key) + "` of command `" + command_ +
                 "` has the wrong type: found " + type_name(*value) +
                 ", expected a string or null"};
  }
  return std::optional<std::string>(value->get<std::string>());
}

Error Invoke::state_missing(std::string_view key) const {
  return Error{"state for argument `" + std::string(key) + "` of command `" + command_ +
               "` is not registered"};
}

}  // namespace host
