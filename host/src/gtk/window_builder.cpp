#include <gdk/gdk.h>

#include <climits>

#include "automation.h"
#include "glib_glue.h"
#include "gtk_window.h"
#include "host/window.h"
#include "navigation_wiring.h"
#include "page_process.h"
#include "ui.h"
#include "window_size.h"

namespace host {

struct WindowBuilder::Settings {
  AppHandle app;
  std::string label;
  std::string address;
  std::string title;
  std::optional<detail::Size> inner_size;
  detail::Size min_inner_size;
  detail::WindowHooks hooks;
};

namespace detail {
namespace {

std::optional<url::Url> parse_address(const char* address) {
  // A page asking for a window without an address gets a blank one.
  return url::Url::parse(address == nullptr || *address == '\0' ? "about:blank" : address);
}

// The sizes of the windows a builder makes: its own and those its pages open.
struct WindowSizes {
  std::optional<Size> size;
  Size minimum;
};

// What a window adds around its web view. GTK's default size leaves out a
// title bar that the window draws itself (client-side decorations, as on
// Wayland), so it counts apart from the menu bar.
struct Chrome {
  int menu_bar = 0;
  int title_bar = 0;
};

Chrome measure_chrome(GtkWindow* window, GtkWidget* view) {
  // The menu bar and the title bar are made when the window is realized;
  // hidden children count for nothing.
  gtk_widget_realize(GTK_WIDGET(window));
  struct Measuring {
    GtkWidget* view;
    Chrome chrome;
  } measuring{view, {}};
  gtk_container_forall(
      GTK_CONTAINER(window),
      [](GtkWidget* child, gpointer data) {
        auto& measured = *static_cast<Measuring*>(data);
        if (child == measured.view) return;
        gtk_widget_show(child);
        int height = 0;
        gtk_widget_get_preferred_height(child, nullptr, &height);
        const bool title_bar = gtk_style_context_has_class(gtk_widget_get_style_context(child),
                                                           GTK_STYLE_CLASS_TITLEBAR);
        (title_bar ? measured.chrome.title_bar : measured.chrome.menu_bar) += height;
      },
      &measuring);
  return measuring.chrome;
}

// The area of the monitor the window opens on, without the panels.
Size work_area(GtkWindow* window) {
  GdkMonitor* monitor = gdk_display_get_monitor_at_window(
      gtk_widget_get_display(GTK_WIDGET(window)), gtk_widget_get_window(GTK_WIDGET(window)));
  if (monitor == nullptr) return {INT_MAX, INT_MAX};
  GdkRectangle area{};
  gdk_monitor_get_workarea(monitor, &area);
  return {area.width, area.height};
}

// Gives the web view its sizes, fitted into the work area; the window keeps
// GTK's own size when there is no size to open at.
void set_sizes(GtkWindow* window, GtkWidget* view, const WindowSizes& sizes) {
  const Chrome chrome = measure_chrome(window, view);
  const ViewSizes fitted = fit_view(sizes.size.value_or(sizes.minimum), sizes.minimum,
                                    {0, chrome.menu_bar + chrome.title_bar}, work_area(window));
  if (sizes.size) {
    gtk_window_set_default_size(window, fitted.size.width, fitted.size.height + chrome.menu_bar);
  }
  gtk_widget_set_size_request(view, fitted.minimum.width, fitted.minimum.height);
}

// The size of the window around `view`, as WebKit reads it for a page.
Size window_size_of(WebKitWebView* view) {
  Size size;
  GtkWidget* toplevel = gtk_widget_get_toplevel(GTK_WIDGET(view));
  if (GTK_IS_WINDOW(toplevel)) {
    gtk_window_get_size(GTK_WINDOW(toplevel), &size.width, &size.height);
  }
  return size;
}

// The web view's own handling of a new window: a plain window around a
// related web view, without the hooks and scripts of the window that asked.
// It renders as the window that asked: a related view takes no settings of it.
// It opens at the size the page asked for, else at the size the window that
// asked opens at, and never below that window's minimum.
GtkWidget* create_plain_window(WebKitWebView* related, GtkApplication* application,
                               const WindowSizes& sizes) {
  GRef<WebKitUserContentManager> no_scripts =
      GRef<WebKitUserContentManager>::adopt(webkit_user_content_manager_new());
  GtkWidget* view = GTK_WIDGET(g_object_new(
      WEBKIT_TYPE_WEB_VIEW, "related-view", related, "user-content-manager", no_scripts.get(),
      "settings", webkit_web_view_get_settings(related), "is-controlled-by-automation",
      webkit_web_view_is_controlled_by_automation(related), nullptr));
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_container_add(GTK_CONTAINER(window), view);
  gtk_application_add_window(application, GTK_WINDOW(window));
  const Size opener = window_size_of(related);
  connect<void(WebKitWebView*)>(
      view, "ready-to-show", [window, sizes, opener](WebKitWebView* shown) {
        GdkRectangle asked{};
        webkit_window_properties_get_geometry(webkit_web_view_get_window_properties(shown), &asked);
        const Size fallback = sizes.size.value_or(sizes.minimum);
        set_sizes(GTK_WINDOW(window), GTK_WIDGET(shown),
                  {asked_or({asked.width, asked.height}, opener, fallback), sizes.minimum});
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
                     GtkApplication* application, const WindowSizes& sizes) {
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
  return create_plain_window(engine.view(), application, sizes);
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

void wire_hooks(GtkWindowEngine& engine, const AppHandle& app, WebKitUserContentManager* scripts,
                const WindowSizes& sizes) {
  WebKitWebView* view = engine.view();
  std::weak_ptr<GtkWindowEngine> weak = engine.weak_from_this();
  wire_navigation(engine, scripts);
  wire_page_process(engine);
  // Scripts may ask for windows on their own; the new-window hook decides.
  webkit_settings_set_javascript_can_open_windows_automatically(webkit_web_view_get_settings(view),
                                                                TRUE);
  GtkApplication* application = ui_of(app).application.get();
  connect<GtkWidget*(WebKitWebView*, WebKitNavigationAction*)>(
      view, "create",
      [weak, application, sizes](WebKitWebView*, WebKitNavigationAction* action) -> GtkWidget* {
        std::shared_ptr<GtkWindowEngine> alive = weak.lock();
        return alive ? on_create(*alive, action, application, sizes) : nullptr;
      });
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
  settings_->inner_size = detail::Size{width, height};
  return *this;
}
WindowBuilder& WindowBuilder::min_inner_size(int width, int height) {
  settings_->min_inner_size = detail::Size{width, height};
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
WindowBuilder& WindowBuilder::on_page_ended(PageEndedHook hook) {
  settings_->hooks.page_ended = std::move(hook);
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
  gtk_window_set_title(GTK_WINDOW(window), settings_->title.c_str());
  const WindowSizes sizes{settings_->inner_size, settings_->min_inner_size};
  set_sizes(GTK_WINDOW(window), GTK_WIDGET(view), sizes);

  auto engine =
      std::make_shared<GtkWindowEngine>(settings_->label, app.core().main_thread,
                                        GTK_WINDOW(window), view, std::move(settings_->hooks));
  GtkWindowEngine::attach(engine);
  wire_hooks(*engine, app, scripts.get(), sizes);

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
