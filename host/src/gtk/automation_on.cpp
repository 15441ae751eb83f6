/*
 * Test build: turns on WebDriver automation for the context and gives each new session's web view
 * request the view of the window labelled "main".
 */
#include "automation.h"
#include "glib_glue.h"
#include "gtk_window.h"

namespace host::detail {

bool automation_allowed() { return true; }

void prepare_automation(WebKitWebContext* context, const AppHandle& app) {
  webkit_web_context_set_automation_allowed(context, TRUE);
  connect<void(WebKitWebContext*, WebKitAutomationSession*)>(
      context, "automation-started", [app](WebKitWebContext*, WebKitAutomationSession* session) {
        connect<WebKitWebView*(WebKitAutomationSession*)>(
            session, "create-web-view", [app](WebKitAutomationSession*) -> WebKitWebView* {
              // Looked up at each request; with no such window the session gets null and no view.
              std::shared_ptr<GtkWindowEngine> main = GtkWindowEngine::find(app, "main");
              return main ? main->view() : nullptr;
            });
      });
}

}  // namespace host::detail
