#include <string>

#include "bridge_call.h"
#include "custom_scheme.h"
#include "gtk_window.h"
#include "permission_check.h"
#include "ui.h"

namespace host::detail {

namespace {

constexpr const char* bridge_scheme = "ipc";

// Answers the page: the JSON answer with 200, a rejection text with 400;
// either way readable by the calling origin only.
void finish(WebKitURISchemeRequest* request, const std::string& origin, bool ok,
            const std::string& body) {
  finish_request(request, {.status = ok ? 200 : 400,
                           .content_type = ok ? "application/json" : "text/plain; charset=utf-8",
                           .headers = {{"Access-Control-Allow-Origin", origin}},
                           .body = body});
}

std::string read_body(WebKitURISchemeRequest* request) {
  GInputStream* stream = webkit_uri_scheme_request_get_http_body(request);
  if (stream == nullptr) return {};
  std::string body;
  char buffer[8192];
  gssize read = 0;
  while ((read = g_input_stream_read(stream, buffer, sizeof buffer, nullptr, nullptr)) > 0) {
    body.append(buffer, static_cast<std::size_t>(read));
  }
  g_object_unref(stream);
  return body;
}

void handle(WebKitURISchemeRequest* request, const AppHandle& app) {
  SoupMessageHeaders* headers = webkit_uri_scheme_request_get_http_headers(request);
  // The engine sets Origin; a page cannot forge it. Nothing in the body counts.
  const char* origin_header =
      headers != nullptr ? soup_message_headers_get_one(headers, "Origin") : nullptr;
  const std::string origin = origin_header != nullptr ? origin_header : "null";
  const auto answer = [&](bool ok, const std::string& body) { finish(request, origin, ok, body); };

  Result<BridgeCall> call =
      read_bridge_call(webkit_uri_scheme_request_get_http_method(request),
                       webkit_uri_scheme_request_get_path(request), read_body(request));
  if (!call) return answer(false, call.error().message);
  const std::string& command = call.value().command;

  // Only windows of the window builder carry the bridge; no other web view gets a grant.
  std::shared_ptr<GtkWindowEngine> engine =
      GtkWindowEngine::of_view(webkit_uri_scheme_request_get_web_view(request));
  if (!engine) return answer(false, "Command " + command + " not allowed by ACL");
  const Caller caller{origin == local_origin, engine->label(), engine->label()};
  if (Status allowed = check_permission(app.context().permissions, command, caller); !allowed) {
    return answer(false, allowed.error().message);
  }
  if (command.starts_with("plugin:")) {
    return answer(false, "command " + command + " is not available in this program");
  }

  auto pending = GRef<WebKitURISchemeRequest>::share(request);
  Invoke invoke(app, engine->handle(), command, std::move(call.value().args),
                [app, pending, origin](bool ok, std::string body) {
                  app.run_on_main_thread([pending, origin, ok, body = std::move(body)] {
                    finish(pending.get(), origin, ok, body);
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
