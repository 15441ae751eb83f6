// Glue shared by the program's own URI schemes: registering one with the
// application at hand, and answering a request with a whole body.
#pragma once

#include <webkit2/webkit2.h>

#include <string_view>
#include <utility>
#include <vector>

#include "host/app.h"

namespace host::detail {

// Serves one request; runs on the main thread. Exceptions stop at the GLib boundary.
using SchemeHandler = void (*)(WebKitURISchemeRequest* request, const AppHandle& app);

// Registers the scheme on the context as secure and CORS-enabled and returns
// the context's security manager for further settings.
WebKitSecurityManager* register_custom_scheme(WebKitWebContext* context, const char* scheme,
                                              SchemeHandler handler, const AppHandle& app);

// The HTTP statuses the schemes answer with.
inline constexpr int status_ok = 200;
inline constexpr int status_bad_request = 400;

struct SchemeResponse {
  int status = status_ok;
  const char* content_type = nullptr;
  std::vector<std::pair<const char*, std::string_view>> headers;
  std::string_view body;
};

void finish_request(WebKitURISchemeRequest* request, const SchemeResponse& answer);

}  // namespace host::detail
