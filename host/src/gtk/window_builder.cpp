#include <gdk/gdk.h>

#include "automation.h"
#include "glib_glue.h"
#include "gtk_window.h"
#include "host/window.h"
#include "navigation_wiring.h"
#include "ui.h"

namespace host {

struct WindowBuilder::Settings {
  AppHandle app;
  std::string label;
  std::string address;
  std::string title;
  std::optional<std::pair<int, int>> inner_size;
  std::optional<std::pair<int, int>> min_inner_size;
  detail::WindowHooks hooks;
};

namespace detail {
namespace {

std::optional<url::Url> parse_address(const char* address) {
  // A page asking for a window without an address gets a blank one.
  return url::Url::parse(address == nullptr || *address == '\0' ? "about:blank" : address);
}

// The web view's own handling of a new window: a plain window around a
// related web view, without the hooks and scripts of the window that asked.
// It renders as the window that asked: a related view takes no settings of it.
GtkWidget* create_plain_window(WebKitWebView* related, GtkApplication* application) {
  GRef<WebKitUserContentManager> no_scripts =
      GRef<WebKitUserContentManager>::adopt(webkit_user_content_manager_new());
  GtkWidget* view = GTK_WIDGET(g_object_new(
      WEBKIT_TYPE_WEB_VIEW, "related-view", related, "user-content-manager", no_scripts.get(),
      "settings", webkit_web_view_get_settings(related), "is-controlled-by-automation",
      webkit_web_view_is_controlled_by_automation(related), nullptr));
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_container_add(GTK_CONTAINER(window), view);
  gtk_application_add_window(application, GTK_WINDOW(window));
  connect<void(WebKitWebView*)>(view, "ready-to-show", [window](WebKitWebView* shown) {
    GdkRectangle geometry{};
    webkit_window_properties_get_geometry(webkit_web_view_get_window_properties(shown), &geometry);
    if (geometry.width > 0 && geometry.height > 0) {
      gtk_window_set_default_size(GTK_WINDOW(window), geometry.width, geometry.height);
    }
    gtk_widget_show_all(window);
  });
  connect<void(WebKitWebView*)>(view, "close",
                                [window](WebKitWebView*) { gtk_widget_destroy(window); });
  connect<void(WebKitWebView*, GParamSpec*)>(
      view, "notify::title", [window](WebKitWebView* titled, GParamSpec*) {
        const gchar* title = webkit_web_view_get_title(titled);
        gtk_window_set_title(GTK_WINDOW(window), title != nullptr ? title : "");
      });
  return view;
}

GtkWidget* on_create(GtkWindowEngine& engine, WebKitNavigationAction* action,
                     GtkApplication* application) {
  const NewWindowHook& hook = engine.hooks().new_window;
  if (hook) {
    const std::optional<url::Url> target =
        parse_address(webkit_uri_request_get_uri(webkit_navigation_action_get_request(action)));
    NewWindowFeatures features;
    features.user_gesture = webkit_navigation_action_is_user_gesture(action) != 0;
    const bool allowed = target && hook(*target, features) == NewWindowResponse::allow;
    trace_navigation("new window", target, allowed);
    if (!allowed) return nullptr;
  }
  return create_plain_window(engine.view(), application);
}

GRef<WebKitUserContentManager> page_scripts(const AppHandle& app) {
  auto manager = GRef<WebKitUserContentManager>::adopt(webkit_user_content_manager_new());
  const auto add = [&](const std::string& source) {
    WebKitUserScript* script =
        webkit_user_script_new(source.c_str(), WEBKIT_USER_CONTENT_INJECT_ALL_FRAMES,
                               WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
    webkit_user_content_manager_add_script(manager.get(), script);
    webkit_user_script_unref(script);
  };
  if (app.context().config.global_api) {
    for (const std::string& source : app.context().page_api_scripts) add(source);
  }
  for (const auto& service : app.core().services) {
    if (std::optional<std::string> source = service->page_script()) add(*source);
  }
  return manager;
}

void wire_hooks(GtkWindowEngine& engine, const AppHandle& app, WebKitUserContentManager* scripts) {
  WebKitWebView* view = engine.view();
  std::weak_ptr<GtkWindowEngine> weak = engine.weak_from_this();
  wire_navigation(engine, scripts);
  // Scripts may ask for windows on their own; the new-window hook decides.
  webkit_settings_set_javascript_can_open_windows_automatically(webkit_web_view_get_settings(view),
                                                                TRUE);
  GtkApplication* application = ui_of(app).application.get();
  connect<GtkWidget*(WebKitWebView*, WebKitNavigationAction*)>(
      view, "create",
      [weak, application](WebKitWebView*, WebKitNavigationAction* action) -> GtkWidget* {
        std::shared_ptr<GtkWindowEngine> alive = weak.lock();
        return alive ? on_create(*alive, action, application) : nullptr;
      });
}

// The sizes are the web view's: the window around it adds its menu bar.
void set_title_and_sizes(GtkWindow* window, GtkWidget* view,
                         const WindowBuilder::Settings& settings) {
  gtk_window_set_title(window, settings.title.c_str());
  if (settings.inner_size) {
    gtk_widget_set_size_request(view, settings.inner_size->first, settings.inner_size->second);
    // The menu bar is made when the window is realized; hidden children
    // count for nothing in the window's size.
    gtk_widget_realize(GTK_WIDGET(window));
    gtk_container_forall(
        GTK_CONTAINER(window), [](GtkWidget* child, gpointer) { gtk_widget_show(child); }, nullptr);
    GtkRequisition whole{};
    gtk_widget_get_preferred_size(GTK_WIDGET(window), &whole, nullptr);
    gtk_window_set_default_size(window, whole.width, whole.height);
  }
  const std::pair<int, int> minimum = settings.min_inner_size.value_or(std::pair{-1, -1});
  gtk_widget_set_size_request(view, minimum.first, minimum.second);
}

}  // namespace
}  // namespace detail

WindowBuilder::WindowBuilder(AppHandle app, std::string label, std::string address)
    : settings_(std::make_unique<Settings>(
          Settings{std::move(app), std::move(label), std::move(address), {}, {}, {}, {}})) {}
WindowBuilder::~WindowBuilder() = default;
WindowBuilder::WindowBuilder(WindowBuilder&&) noexcept = default;

WindowBuilder& WindowBuilder::on_navigation(NavigationHook hook) {
  settings_->hooks.navigation = std::move(hook);
  return *this;
}
WindowBuilder& WindowBuilder::on_frame_navigation(FrameNavigationHook hook) {
  settings_->hooks.frame_navigation = std::move(hook);
  return *this;
}
WindowBuilder& WindowBuilder::on_page_load(PageLoadHook hook) {
  settings_->hooks.page_load = std::move(hook);
  return *this;
}
WindowBuilder& WindowBuilder::title(std::string title) {
  settings_->title = std::move(title);
  return *this;
}
WindowBuilder& WindowBuilder::inner_size(int width, int height) {
  settings_->inner_size = {width, height};
  return *this;
}
WindowBuilder& WindowBuilder::min_inner_size(int width, int height) {
  settings_->min_inner_size = {width, height};
  return *this;
}
WindowBuilder& WindowBuilder::on_download(DownloadHook hook) {
  settings_->hooks.download = std::move(hook);
  return *this;
}
WindowBuilder& WindowBuilder::on_new_window(NewWindowHook hook) {
  settings_->hooks.new_window = std::move(hook);
  return *this;
}

Result<Window> WindowBuilder::build() {
  using namespace detail;
  const AppHandle& app = settings_->app;
  if (!app.core().on_main_thread()) return Error{"windows are built on the main thread"};
  if (app.get_window(settings_->label))
    return Error{"a window labelled " + settings_->label + " exists already"};
  Ui& ui = ui_of(app);

  GRef<WebKitUserContentManager> scripts = page_scripts(app);
  auto* view = WEBKIT_WEB_VIEW(g_object_new(
      WEBKIT_TYPE_WEB_VIEW, "web-context", ui.web_context.get(), "user-content-manager",
      scripts.get(), "is-controlled-by-automation", automation_allowed(), nullptr));
  apply_rendering_mode(view, ui.rendering_mode);
  GtkWidget* window = gtk_application_window_new(ui.application.get());
  gtk_container_add(GTK_CONTAINER(window), GTK_WIDGET(view));
  set_title_and_sizes(GTK_WINDOW(window), GTK_WIDGET(view), *settings_);

  auto engine =
      std::make_shared<GtkWindowEngine>(settings_->label, app.core().main_thread,
                                        GTK_WINDOW(window), view, std::move(settings_->hooks));
  GtkWindowEngine::attach(engine);
  wire_hooks(*engine, app, scripts.get());

  std::weak_ptr<GtkWindowEngine> weak = engine;
  connect<gboolean(GtkWidget*, GdkEventWindowState*)>(
      window, "window-state-event", [weak](GtkWidget*, GdkEventWindowState* event) {
        if (auto alive = weak.lock()) {
          alive->track_fullscreen((event->new_window_state & GDK_WINDOW_STATE_FULLSCREEN) != 0);
        }
        return FALSE;
      });
  connect<void(GtkWidget*)>(window, "destroy", [weak, app, label = settings_->label](GtkWidget*) {
    if (auto alive = weak.lock()) alive->forget_widgets();
    app.core().windows.lock()->erase(label);
    ui_of(app).engines.erase(label);
  });

  Window handle = engine->handle();
  app.core().windows.lock()->emplace(settings_->label, handle);
  ui.engines.emplace(settings_->label, engine);

  gtk_widget_show_all(window);
  webkit_web_view_load_uri(view, settings_->address.c_str());
  return handle;
}

}  // namespace host
