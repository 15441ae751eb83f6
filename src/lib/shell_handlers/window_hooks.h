// The hooks of the main window's web view: navigation (main frame and
// frames), new windows and page loads.
#pragma once

#include <string>

#include "host/app.h"
#include "host/window.h"
#include "url/url.h"

namespace vqn_app_lib::shell_handlers {

bool handle_navigation(const host::AppHandle& app, const host::Navigation& navigation);

// Navigations inside frames: web addresses load, nothing else does.
bool handle_frame_navigation(const host::AppHandle& app, const host::FrameNavigation& navigation);

host::NewWindowResponse handle_new_window(const host::AppHandle& app, const url::Url& target,
                                          const host::NewWindowFeatures& features);

// Runs page_script in every finished page of a stored installation.
void handle_page_load(const host::AppHandle& app, const std::string& page_script,
                      const host::Window& window, const host::PageLoadEvent& event);

}  // namespace vqn_app_lib::shell_handlers
