/*
 * Registers a handler and its app on a web context under a scheme, and answers a request with a
 * whole in-memory body, status, content type and headers.
 */
#include "custom_scheme.h"

#include <string>

#include "glib_glue.h"

namespace host::detail {

namespace {

struct Registration {
  SchemeHandler handler;
  AppHandle app;
};

}  // namespace

WebKitSecurityManager* register_custom_scheme(WebKitWebContext* context, const char* scheme,
                                              SchemeHandler handler, const AppHandle& app) {
  webkit_web_context_register_uri_scheme(
      context, scheme,
      [](WebKitURISchemeRequest* request, gpointer data) {
        const auto& registration = *static_cast<Registration*>(data);
        // guarded keeps any exception from crossing into GLib's C callback.
        guarded<void>([&] { registration.handler(request, registration.app); });
      },
      new Registration{handler, app},
      [](gpointer data) { delete static_cast<Registration*>(data); });
  WebKitSecurityManager* security = webkit_web_context_get_security_manager(context);
  webkit_security_manager_register_uri_scheme_as_secure(security, scheme);
  webkit_security_manager_register_uri_scheme_as_cors_enabled(security, scheme);
  return security;
}

void finish_request(WebKitURISchemeRequest* request, const SchemeResponse& answer) {
  // g_bytes_new copies the body, so the caller's views may end as soon as this returns.
  GBytes* bytes = g_bytes_new(answer.body.data(), answer.body.size());
  GInputStream* stream = g_memory_input_stream_new_from_bytes(bytes);
  // The stream keeps its own reference to the bytes, so dropping this one leaves the stream as
  // their only owner.
  g_bytes_unref(bytes);
  WebKitURISchemeResponse* response =
      webkit_uri_scheme_response_new(stream, static_cast<gssize>(answer.body.size()));
  // The response now holds the stream; this reference is no longer needed.
  g_object_unref(stream);
  webkit_uri_scheme_response_set_status(response, answer.status, nullptr);
  webkit_uri_scheme_response_set_content_type(response, answer.content_type);
  SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
  for (const auto& [name, value] : answer.headers) {
    // Copied into a std::string because a string_view need not end in the NUL the C call expects.
    soup_message_headers_append(headers, name, std::string(value).c_str());
  }
  webkit_uri_scheme_response_set_http_headers(response, headers);
  webkit_uri_scheme_request_finish_with_response(request, response);
  // The request has taken what it needs from the response, so this last local reference is
  // released.
  g_object_unref(response);
}

}  // namespace host::detail
