#include <string>

#include "bridge_call.h"
#include "custom_scheme.h"
#include "glib_glue.h"
#include "gtk_window.h"
#include "host/log.h"
#include "permission_check.h"
#include "ui.h"

namespace host::detail {

namespace {

// Answers the page: the JSON answer with 200, a rejection text with 400;
// either way readable by the calling origin only. The debug trace records the
// call (its command, or the path of one that has none) and its outcome, never an
// answer, which holds the user's data.
void finish(WebKitURISchemeRequest* request, std::string_view call, const std::string& origin,
            bool ok, const std::string& body) {
  log_debug("bridge call " + std::string(call) + " from " + origin + ": " +
            (ok ? "answered" : "rejected: " + body));
  finish_request(request, {.status = ok ? status_ok : status_bad_request,
                           .content_type = ok ? "application/json" : "text/plain; charset=utf-8",
                           .headers = {{"Access-Control-Allow-Origin", origin}},
                           .body = body});
}

// WebKitGTK 2.50 resolves the blob references of a request body inside
// webkit_uri_scheme_request_get_http_body through a blob registry that the UI
// process does not have: a body holding a Blob or a File ends the program with
// SIGSEGV in that call, on any thread, before a stream exists; the API tells no
// body's kind beforehand. So it is called only for allowed calls (today the local
// pages alone, whose scripts are all ours) and only for text/plain bodies, which
// the page script always sends (read_bridge_call decides); a Blob that such a page
// typed text/plain itself would still reach it. Can go when the engine hands over
// such bodies (or refuses them) itself.
namespace webkit_blob_body_workaround {

Result<std::string> read_body(WebKitURISchemeRequest* request, std::size_t at_most) {
  auto stream = GRef<GInputStream>::adopt(webkit_uri_scheme_request_get_http_body(request));
  if (!stream) return std::string();
  // The text of a string body lies in memory; the bound caps the time spent on it.
  return read_at_most(
      [&](char* buffer, std::size_t size) -> Result<std::size_t> {
        GError* error = nullptr;
        const gssize read = g_input_stream_read(stream.get(), buffer, size, nullptr, &error);
        if (read < 0) {
          Error failure{error != nullptr ? error->message : "unknown error"};
          g_clear_error(&error);
          return failure;
        }
        return static_cast<std::size_t>(read);
      },
      at_most);
}

}  // namespace webkit_blob_body_workaround

void handle(WebKitURISchemeRequest* request, const AppHandle& app) {
  SoupMessageHeaders* headers = webkit_uri_scheme_request_get_http_headers(request);
  const auto header = [headers](const char* name) -> std::optional<std::string_view> {
    const char* value = headers != nullptr ? soup_message_headers_get_one(headers, name) : nullptr;
    if (value == nullptr) return std::nullopt;
    return std::string_view(value);
  };
  // The engine sets Origin; a page cannot forge it. Nothing in the body counts.
  const std::string origin(header("Origin").value_or("null"));
  const char* raw_path = webkit_uri_scheme_request_get_path(request);
  const std::string_view path = raw_path != nullptr ? raw_path : "";
  const auto answer = [&](bool ok, const std::string& body) {
    finish(request, path, origin, ok, body);
  };

  // Only windows of the window builder carry the bridge; no other web view gets a grant.
  std::shared_ptr<GtkWindowEngine> engine =
      GtkWindowEngine::of_view(webkit_uri_scheme_request_get_web_view(request));
  const auto check_caller = [&](const std::string& command) -> Status {
    if (!engine) return not_allowed(command);
    const Caller caller{origin == app_origin, engine->label(), engine->label()};
    if (Status allowed = check_permission(app.context().permissions, command, caller); !allowed) {
      return allowed;
    }
    if (command.starts_with("plugin:")) {
      return Error{"command " + command + " is not available in this program"};
    }
    return {};
  };
  Result<BridgeCall> call =
      read_bridge_call({.method = webkit_uri_scheme_request_get_http_method(request),
                        .path = path,
                        .content_type = header("Content-Type")},
                       check_caller, [request](std::size_t at_most) {
                         return webkit_blob_body_workaround::read_body(request, at_most);
                       });
  if (!call) return answer(false, call.error().message);
  const std::string& command = call.value().command;

  auto pending = GRef<WebKitURISchemeRequest>::share(request);
  Invoke invoke(app, engine->handle(), command, std::move(call.value().args),
                [app, pending, command, origin](bool ok, std::string body) {
                  app.run_on_main_thread([pending, command, origin, ok, body = std::move(body)] {
                    finish(pending.get(), command, origin, ok, body);
                  });
                });
  const CommandHandler& handler = app.core().command_handler;
  if (!handler || !handler(invoke)) invoke.reject("command " + command + " not found");
}

}  // namespace

void register_bridge_scheme(WebKitWebContext* context, const AppHandle& app) {
  register_custom_scheme(context, bridge_scheme, handle, app);
}

}  // namespace host::detail
