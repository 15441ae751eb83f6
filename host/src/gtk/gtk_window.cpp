/*
 * Implements the window engine operations for a GTK window that holds a WebKit view. An engine is
 * found by label through the ui's weak map, or by view through a shared_ptr stored as object data,
 * so the view keeps its engine alive. Each operation fails with a "closed" error once
 * forget_widgets has cleared the widget pointers. Loads and reloads wait until the page answers.
 */
#include "gtk_window.h"

#include <gdk/gdk.h>
#include <libsoup/soup.h>

#include <climits>

#include "automation.h"
#include "glib_glue.h"
#include "page_process.h"
#include "ui.h"

namespace host::detail {

namespace {

// Object-data key under which attach stores the engine on its web view.
constexpr const char* engine_key = "host-window-engine";

Status failed(std::string what) { return Error{std::move(what)}; }

// Lax is also the result for any value the switch does not name.
SoupSameSitePolicy same_site_policy(SameSite same_site) {
  switch (same_site) {
    case SameSite::none: return SOUP_SAME_SITE_POLICY_NONE;
    case SameSite::strict: return SOUP_SAME_SITE_POLICY_STRICT;
    case SameSite::lax: break;
  }
  return SOUP_SAME_SITE_POLICY_LAX;
}

}  // namespace

GtkWindowEngine::GtkWindowEngine(std::string label, std::thread::id owner, GtkWindow* window,
                                 WebKitWebView* view, WindowHooks hooks)
    : label_(std::move(label)),
      owner_(owner),
      window_(window),
      view_(view),
      hooks_(std::move(hooks)) {}

std::shared_ptr<GtkWindowEngine> GtkWindowEngine::find(const AppHandle& app,
                                                       std::string_view label) {
  const auto& engines = ui_of(app).engines;
  auto found = engines.find(label);
  // The weak entry yields null once the engine has been destroyed.
  return found == engines.end() ? nullptr : found->second.lock();
}

void GtkWindowEngine::attach(const std::shared_ptr<GtkWindowEngine>& engine) {
  // GLib calls the destroy function when the view is finalized or the key is set again, which
  // releases this engine reference.
  g_object_set_data_full(
      G_OBJECT(engine->view_), engine_key, new std::shared_ptr<GtkWindowEngine>(engine),
      [](gpointer data) { delete static_cast<std::shared_ptr<GtkWindowEngine>*>(data); });
}

std::shared_ptr<GtkWindowEngine> GtkWindowEngine::of_view(WebKitWebView* view) {
  auto* engine =
      static_cast<std::shared_ptr<GtkWindowEngine>*>(g_object_get_data(G_OBJECT(view), engine_key));
  // Returns a copy of the stored pointer, or null for a view that was never attached.
  return engine != nullptr ? *engine : nullptr;
}

void GtkWindowEngine::forget_widgets() {
  window_ = nullptr;
  view_ = nullptr;
}

bool GtkWindowEngine::on_owner_thread() const { return std::this_thread::get_id() == owner_; }

// Work always goes through the main loop queue, even when the caller is already on the owner
// thread.
void GtkWindowEngine::post(std::function<void()> work) { post_to_main_loop(std::move(work)); }

Status GtkWindowEngine::closed() const { return failed("the window " + label_ + " is closed"); }

// The program's own loads go out once the page has answered, or has been
// ended for not answering: a page's script never holds them up.
Status GtkWindowEngine::navigate(const std::string& href) {
  if (view_ == nullptr) return closed();
  once_page_answers(shared_from_this(),
                    [href](WebKitWebView* view) { webkit_web_view_load_uri(view, href.c_str()); });
  return {};
}

Status GtkWindowEngine::eval(const std::string& script) {
  if (view_ == nullptr) return closed();
  // The result and any script error are not collected: the call only starts the evaluation.
  webkit_web_view_evaluate_javascript(view_, script.c_str(), static_cast<gssize>(script.size()),
                                      nullptr, nullptr, nullptr, nullptr, nullptr);
  return {};
}

Status GtkWindowEngine::reload() {
  if (view_ == nullptr) return closed();
  once_page_answers(shared_from_this(), webkit_web_view_reload);
  return {};
}

Status GtkWindowEngine::set_zoom(double factor) {
  if (view_ == nullptr) return closed();
  webkit_web_view_set_zoom_level(view_, factor);
  return {};
}

Status GtkWindowEngine::set_cookie(const Cookie& cookie) {
  if (view_ == nullptr) return closed();
  // With no max_age the value is -1, which libsoup treats as a session cookie. Otherwise the value
  // is clamped to [0, INT_MAX], so 5000000000 becomes INT_MAX and -3 becomes 0.
  const int max_age = !cookie.max_age
                          ? -1
                          : static_cast<int>(std::clamp<std::int64_t>(*cookie.max_age, 0, INT_MAX));
  SoupCookie* soup_cookie = soup_cookie_new(cookie.name.c_str(), cookie.value.c_str(),
                                            cookie.domain.c_str(), cookie.path.c_str(), max_age);
  soup_cookie_set_secure(soup_cookie, cookie.secure);
  soup_cookie_set_http_only(soup_cookie, cookie.http_only);
  soup_cookie_set_same_site_policy(soup_cookie, same_site_policy(cookie.same_site));
  WebKitCookieManager* cookies =
      webkit_web_context_get_cookie_manager(webkit_web_view_get_context(view_));
  webkit_cookie_manager_add_cookie(cookies, soup_cookie, nullptr, nullptr, nullptr);
  soup_cookie_free(soup_cookie);
  return {};
}

// Reports the flag set through track_fullscreen rather than asking GTK, so it can lag behind a
// set_fullscreen request.
Result<bool> GtkWindowEngine::is_fullscreen() const { return fullscreen_.load(); }

Status GtkWindowEngine::set_fullscreen(bool on) {
  if (window_ == nullptr) return closed();
  if (on) {
    gtk_window_fullscreen(window_);
  } else {
    gtk_window_unfullscreen(window_);
  }
  return {};
}

Status GtkWindowEngine::unminimize() {
  if (window_ == nullptr) return closed();
  gtk_window_deiconify(window_);
  return {};
}

Status GtkWindowEngine::set_focus() {
  if (window_ == nullptr) return closed();
  gtk_window_present(window_);
  // forget_widgets clears both pointers together, so checking window_ alone is enough here.
  gtk_widget_grab_focus(GTK_WIDGET(view_));
  return {};
}

}  // namespace host::detail
