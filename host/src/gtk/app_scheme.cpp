/*
 * Serves the app scheme: addresses under the app origin are answered from the bundled assets, with
 * a fresh nonce for each response's security policy; any other address, or a path with no asset,
 * fails as not found.
 */
#include <random>

#include "asset_serving.h"
#include "custom_scheme.h"
#include "ui.h"

namespace host::detail {

namespace {

std::string fresh_nonce() {
  // One generator per thread, seeded once; each call gives the next 64-bit value as decimal text.
  static thread_local std::mt19937_64 generator{std::random_device{}()};
  return std::to_string(generator());
}

void serve(WebKitURISchemeRequest* request, const AppHandle& app) {
  const AppContext& context = app.context();
  std::optional<ServedAsset> asset;
  const std::string_view address = webkit_uri_scheme_request_get_uri(request);
  const std::string origin = app_origin;
  // The origin must match exactly or be followed by "/", so an address whose host merely begins
  // with the origin's text is refused.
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
  // The view borrows the asset's bytes, which live until this function returns, after
  // finish_request has copied them.
  const std::string_view body(reinterpret_cast<const char*>(asset->body.data()),
                              asset->body.size());
  SchemeResponse answer{
      .status = status_ok, .content_type = asset->mime_type.c_str(), .headers = {}, .body = body};
  // WebKit fetches module scripts of a local scheme as cross-origin
  // requests: the local pages may read their own files, nobody else.
  answer.headers.emplace_back("Access-Control-Allow-Origin", app_origin);
  if (asset->content_security_policy) {
    answer.headers.emplace_back("Content-Security-Policy", *asset->content_security_policy);
  }
  finish_request(request, answer);
}

}  // namespace

void register_app_scheme(WebKitWebContext* context, const AppHandle& app) {
  WebKitSecurityManager* security = register_custom_scheme(context, app_scheme, serve, app);
  // On top of secure and CORS-enabled from register_custom_scheme, the scheme is also marked
  // local.
  webkit_security_manager_register_uri_scheme_as_local(security, app_scheme);
}

}  // namespace host::detail
