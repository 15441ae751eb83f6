// One call of a page through the bridge, as the command handler sees it.
// Copies share the call: exactly one answer or rejection reaches the page,
// from any thread; a call that nobody answers is rejected when its last
// copy goes.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "host/app.h"
#include "host/result.h"
#include "host/window.h"

namespace host {

class Invoke {
 public:
  // Carries the answer back: ok with a JSON text, or not ok with the rejection text.
  using Settle = std::function<void(bool ok, std::string body)>;

  Invoke(AppHandle app, Window window, std::string command, nlohmann::json args, Settle settle);

  const std::string& command() const { return command_; }
  const nlohmann::json& args() const { return *args_; }
  const Window& window() const { return window_; }
  const AppHandle& app() const { return app_; }

  // Only the first answer counts; later ones are dropped.
  void resolve(std::string json_text) const;
  void reject(std::string text) const;

  // The argument `key` as text: fails when it is missing or not a string.
  Result<std::string> required_string(std::string_view key) const;
  // The argument `key` as optional text: missing or null gives none;
  // fails when it is neither a string nor null.
  Result<std::optional<std::string>> optional_string(std::string_view key) const;
  // The registered state of type T that the command takes as `key`; fails
  // when none is registered.
  template <class T>
  Result<T*> state(std::string_view key) const {
    if (T* value = app_.state<T>()) return value;
    return state_missing(key);
  }

 private:
  class Responder;
  Error state_missing(std::string_view key) const;

  AppHandle app_;
  Window window_;
  std::string command_;
  std::shared_ptr<const nlohmann::json> args_;
  std::shared_ptr<Responder> responder_;
};

// Answers whether it took the call; a call it leaves is rejected as unknown.
using CommandHandler = std::function<bool(Invoke& invoke)>;

}  // namespace host
