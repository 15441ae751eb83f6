#include <random>

#include "asset_serving.h"
#include "ui.h"

namespace host::detail {

namespace {

std::string fresh_nonce() {
  static thread_local std::mt19937_64 generator{std::random_device{}()};
  return std::to_string(generator());
}

void serve(WebKitURISchemeRequest* request, const AppHandle& app) {
  const AppContext& context = app.context();
  std::optional<ServedAsset> asset;
  const std::string_view address = webkit_uri_scheme_request_get_uri(request);
  const std::string origin = local_origin;
  if (context.assets && (address == origin || address.starts_with(origin + "/"))) {
    asset = serve_asset(*context.assets, context.config.csp,
                        webkit_uri_scheme_request_get_path(request), fresh_nonce);
  }
  if (!asset) {
    GError* error = g_error_new(G_IO_ERROR, G_IO_ERROR_NOT_FOUND, "no such file: %s",
                                webkit_uri_scheme_request_get_path(request));
    webkit_uri_scheme_request_finish_error(request, error);
    g_error_free(error);
    return;
  }
  const auto size = static_cast<gssize>(asset->body.size());
  GBytes* bytes = g_bytes_new(asset->body.data(), asset->body.size());
  GInputStream* stream = g_memory_input_stream_new_from_bytes(bytes);
  g_bytes_unref(bytes);
  WebKitURISchemeResponse* response = webkit_uri_scheme_response_new(stream, size);
  g_object_unref(stream);
  webkit_uri_scheme_response_set_status(response, 200, "OK");
  webkit_uri_scheme_response_set_content_type(response, asset->mime_type.c_str());
  SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
  // WebKit fetches module scripts of a local scheme as cross-origin
  // requests: the local pages may read their own files, nobody else.
  soup_message_headers_append(headers, "Access-Control-Allow-Origin", local_origin);
  if (asset->content_security_policy) {
    soup_message_headers_append(headers, "Content-Security-Policy",
                                asset->content_security_policy->c_str());
  }
  webkit_uri_scheme_response_set_http_headers(response, headers);
  webkit_uri_scheme_request_finish_with_response(request, response);
  g_object_unref(response);
}

}  // namespace

void register_app_scheme(WebKitWebContext* context, const AppHandle& app) {
  webkit_web_context_register_uri_scheme(
      context, local_scheme,
      [](WebKitURISchemeRequest* request, gpointer data) {
        guarded<void>([&] { serve(request, *static_cast<AppHandle*>(data)); });
      },
      new AppHandle(app), [](gpointer data) { delete static_cast<AppHandle*>(data); });
  WebKitSecurityManager* security = webkit_web_context_get_security_manager(context);
  webkit_security_manager_register_uri_scheme_as_secure(security, local_scheme);
  webkit_security_manager_register_uri_scheme_as_local(security, local_scheme);
  webkit_security_manager_register_uri_scheme_as_cors_enabled(security, local_scheme);
}

}  // namespace host::detail
