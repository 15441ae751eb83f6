/*
 * Implements the start page's commands on top of host::Invoke. Each handler first fetches the
 * shared state it needs by name ("store" or "pending"), then its arguments, and rejects with the
 * error's message at the first one that fails. A refusal from the installations Store also becomes
 * a rejection. Changes that succeed answer JSON null, and queries answer JSON text.
 */
#include "lib/commands/commands.h"

#include <nlohmann/json.hpp>

#include "host/log.h"
#include "installations/store.h"
#include "lib/page_identity/page_identity.h"
#include "lib/shell_rules/pending_link.h"

namespace vqn_app_lib::commands {

namespace {

using installations::Store;

// The literal JSON null: the answer of commands that return nothing, and of an absent string.
constexpr const char* json_null = "null";

// A present string is encoded as a quoted, escaped JSON string, so a quote inside it goes out
// escaped. An absent string gives null.
std::string json_text(const std::optional<std::string>& text) {
  return text ? nlohmann::json(*text).dump() : json_null;
}

}  // namespace

void app_info(const host::Invoke& invoke) {
  invoke.resolve(page_identity::AppInfo{.version = invoke.app().version().to_string()}.to_json());
}

void installations(const host::Invoke& invoke) {
  host::Result<Store*> store = invoke.state<Store>("store");
  if (!store) return invoke.reject(store.error().message);
  invoke.resolve(store.value()->snapshot().to_json());
}

void take_pending_link(const host::Invoke& invoke) {
  host::Result<shell_rules::PendingLink*> pending =
      invoke.state<shell_rules::PendingLink>("pending");
  if (!pending) return invoke.reject(pending.error().message);
  invoke.resolve(json_text(shell_rules::take_pending_link(*pending.value())));
}

void forget_installation(const host::Invoke& invoke) {
  host::Result<Store*> store = invoke.state<Store>("store");
  if (!store) return invoke.reject(store.error().message);
  host::Result<std::string> url = invoke.required_string("url");
  if (!url) return invoke.reject(url.error().message);
  if (host::Status forgotten = store.value()->forget(url.value()); !forgotten) {
    return invoke.reject(forgotten.error().message);
  }
  invoke.resolve(json_null);
}

void set_standard_installation(const host::Invoke& invoke) {
  host::Result<Store*> store = invoke.state<Store>("store");
  if (!store) return invoke.reject(store.error().message);
  host::Result<std::optional<std::string>> url = invoke.optional_string("url");
  if (!url) return invoke.reject(url.error().message);
  if (host::Status starred = store.value()->set_standard(url.value()); !starred) {
    return invoke.reject(starred.error().message);
  }
  invoke.resolve(json_null);
}

void remember_installation(const host::Invoke& invoke) {
  host::Result<Store*> store = invoke.state<Store>("store");
  if (!store) return invoke.reject(store.error().message);
  host::Result<std::string> url = invoke.required_string("url");
  if (!url) return invoke.reject(url.error().message);
  // remember answers what normalize_installation_url gives for the text; only a present result
  // gets a cookie, and that same result is the answer.
  host::Result<std::optional<std::string>> result = store.value()->remember(url.value());
  if (!result) return invoke.reject(result.error().message);
  const std::optional<std::string>& remembered = result.value();
  if (remembered) {
    if (std::optional<host::Cookie> cookie =
            page_identity::app_cookie(*remembered, invoke.app().version().to_string())) {
      // A failed cookie set is logged and dropped instead of rejecting the call, because the
      // address is already stored by then.
      host::drop_failure(
          invoke.window().webview().set_cookie(std::move(*cookie)),
          "the installation is remembered; the page script still tells the page of the app");
    }
  }
  invoke.resolve(json_text(remembered));
}

}  // namespace vqn_app_lib::commands
