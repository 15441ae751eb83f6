// The download hook of the main window: every download goes to the
// Downloads folder under a free name, and opens once it completed when it is
// a file that is only viewed.
#pragma once

#include "host/app.h"
#include "host/window.h"

namespace vqn_app_lib::shell_handlers {

// For a requested download, false cancels it; a finished one answers true.
bool handle_download(const host::AppHandle& app, const host::WebView& webview,
                     host::DownloadEvent& event);

}  // namespace vqn_app_lib::shell_handlers
