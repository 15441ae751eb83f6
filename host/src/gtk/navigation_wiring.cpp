// How the web view's navigations and loads reach the window's hooks.
//
// WebKitGTK asks its navigation policy about every frame alike and does not
// say which one navigates, so the policy lets each navigation go on and the
// hooks are fed from signals that tell the frames apart:
// - the main frame: the start of its main resource (a load's first address,
//   before anything is requested), its redirects, and its commit for loads
//   without a request (back-forward cache). A refused address is stopped at
//   once; addresses WebKit cannot load (vqn:, mailto:) fail there by
//   themselves, and the error page is not shown. What the policy saw of a
//   navigation (its address, the user's gesture, the document shown then) is
//   kept until the main frame's load of that address starts.
// - frames: the response policy of each frame's document (the frame hook may
//   refuse it), and a user's click on a link inside a frame, reported from an
//   isolated script world, when the navigation it begins starts.
#include "navigation_wiring.h"

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <utility>

#include "embedded_scripts.h"
#include "glib_glue.h"
#include "host/log.h"

namespace host::detail {

namespace {

constexpr const char* frame_click_world = "host-frame-clicks";
constexpr const char* frame_click_handler = "hostFrameClick";

// A navigation the policy let go on, as it was when it began.
struct Begun {
  std::string address;
  bool user_gesture = false;
  std::optional<std::string> shown;  // the main frame's document then
};

// Navigations of any frame whose load may still start. Older ones beyond
// this were frames' or superseded.
constexpr std::size_t most_begun = 32;

// What the main frame shows and what its current load has come to, the
// navigations begun, the user's last act, and the last link a user clicked
// inside a frame.
struct LoadTracker {
  bool reported = false;                // an address of this load reached the navigation hook
  bool denied = false;                  // the navigation hook refused this load
  bool user_act = false;                // a user's act began this load
  std::optional<std::string> previous;  // this load's last address asked about
  std::optional<std::string> shown;     // the committed document of the main frame
  std::deque<Begun> begun;
  // A click or key press in the view that no navigation has taken yet: one act
  // begins at most one navigation, however many a page's handler starts.
  bool unused_act = false;
  std::optional<std::string> frame_click;
};

std::optional<url::Url> parse(const char* address) {
  if (address == nullptr) return std::nullopt;
  return url::Url::parse(address);
}

std::optional<url::Url> parse(const std::optional<std::string>& address) {
  return address ? parse(address->c_str()) : std::nullopt;
}

// One address of the main frame's load, coming from `source`: asked first,
// then recorded as started.
void ask_main_frame(GtkWindowEngine& engine, LoadTracker& load, const char* address,
                    const std::optional<std::string>& source) {
  // `source` may be this load's previous address, replaced here.
  std::optional<url::Url> from = parse(source);
  load.reported = true;
  load.frame_click.reset();
  load.previous = address != nullptr ? std::optional<std::string>(address) : std::nullopt;
  const std::optional<url::Url> target = parse(address);
  const bool allowed =
      target && (!engine.hooks().navigation ||
                 engine.hooks().navigation(Navigation{*target, std::move(from), load.user_act}));
  trace_navigation("main frame", target, allowed);
  if (!allowed) {
    load.denied = true;
    webkit_web_view_stop_loading(engine.view());
    return;
  }
  if (engine.hooks().page_load) {
    engine.hooks().page_load(engine.handle(), PageLoadEvent{PageLoadKind::started, *target});
  }
}

// The last navigation begun to `address`; it and every older one are done.
std::optional<Begun> take_begun(LoadTracker& load, const char* address) {
  if (address == nullptr) return std::nullopt;
  for (auto it = load.begun.rbegin(); it != load.begun.rend(); ++it) {
    if (it->address != address) continue;
    Begun found = std::move(*it);
    load.begun.erase(load.begun.begin(), it.base());
    return found;
  }
  return std::nullopt;
}

// A load's first address: it comes from the document shown when its
// navigation began, and a user's act began it only when the policy saw a
// gesture and the act was not taken by another navigation. Without a policy
// decision (none was asked), from the document shown now, without an act.
void begin_main_frame_load(GtkWindowEngine& engine, LoadTracker& load, const char* address) {
  std::optional<Begun> begun = take_begun(load, address);
  load.user_act = begun && begun->user_gesture && load.unused_act;
  if (load.user_act) load.unused_act = false;
  ask_main_frame(engine, load, address, begun ? begun->shown : load.shown);
}

void on_navigation_action(LoadTracker& load, WebKitNavigationPolicyDecision* decision) {
  WebKitNavigationAction* action =
      webkit_navigation_policy_decision_get_navigation_action(decision);
  const char* address = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
  if (address == nullptr) return;
  load.begun.push_back(
      Begun{address, webkit_navigation_action_is_user_gesture(action) != 0, load.shown});
  if (load.begun.size() > most_begun) load.begun.pop_front();
}

bool frame_allows(GtkWindowEngine& engine, const char* address, bool clicked) {
  const std::optional<url::Url> target = parse(address);
  const bool allowed =
      target && (!engine.hooks().frame_navigation ||
                 engine.hooks().frame_navigation(FrameNavigation{*target, clicked}));
  trace_navigation(clicked ? "frame (a clicked link)" : "frame", target, allowed);
  return allowed;
}

void on_load_changed(GtkWindowEngine& engine, LoadTracker& load, WebKitLoadEvent event) {
  WebKitWebView* view = engine.view();
  switch (event) {
    case WEBKIT_LOAD_STARTED:
      load.reported = false;
      load.denied = false;
      load.user_act = false;
      return;
    case WEBKIT_LOAD_REDIRECTED:
      if (!load.denied) ask_main_frame(engine, load, webkit_web_view_get_uri(view), load.previous);
      return;
    case WEBKIT_LOAD_COMMITTED: {
      const char* address = webkit_web_view_get_uri(view);
      if (!load.reported) begin_main_frame_load(engine, load, address);
      if (!load.denied && address != nullptr) load.shown = address;
      return;
    }
    case WEBKIT_LOAD_FINISHED:
      if (load.denied || !engine.hooks().page_load) return;
      if (std::optional<url::Url> page = parse(webkit_web_view_get_uri(view))) {
        engine.hooks().page_load(engine.handle(), PageLoadEvent{PageLoadKind::finished, *page});
      }
      return;
  }
}

void on_resource_load_started(GtkWindowEngine& engine, LoadTracker& load,
                              WebKitWebResource* resource, WebKitURIRequest* request) {
  const char* address = webkit_uri_request_get_uri(request);
  if (resource == webkit_web_view_get_main_resource(engine.view())) {
    if (!load.denied) begin_main_frame_load(engine, load, address);
    return;
  }
  // Frames and subresources look alike here; only the clicked link counts,
  // and only while the user's act is not taken.
  if (load.frame_click && address != nullptr && *load.frame_click == address) {
    load.frame_click.reset();
    if (!load.unused_act) return;
    load.unused_act = false;
    // The hook acts on the click; the document that may follow is decided in its response policy.
    frame_allows(engine, address, true);
  }
}

// Answers the response policy: a refused document is not shown.
gboolean on_response(GtkWindowEngine& engine, const LoadTracker& load,
                     WebKitResponsePolicyDecision* decision) {
  const bool main_frame =
      webkit_response_policy_decision_is_main_frame_main_resource(decision) != 0;
  const bool allowed =
      main_frame
          ? !load.denied
          : frame_allows(
                engine,
                webkit_uri_request_get_uri(webkit_response_policy_decision_get_request(decision)),
                false);
  if (allowed) return FALSE;  // WebKit's own handling: show it, or download it
  webkit_policy_decision_ignore(WEBKIT_POLICY_DECISION(decision));
  return TRUE;
}

void listen_for_frame_clicks(WebKitUserContentManager* scripts,
                             const std::shared_ptr<LoadTracker>& load) {
  const std::string_view source = scripts::frame_clicks();
  WebKitUserScript* script = webkit_user_script_new_for_world(
      std::string(source).c_str(), WEBKIT_USER_CONTENT_INJECT_ALL_FRAMES,
      WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, frame_click_world, nullptr, nullptr);
  webkit_user_content_manager_add_script(scripts, script);
  webkit_user_script_unref(script);
  webkit_user_content_manager_register_script_message_handler_in_world(scripts, frame_click_handler,
                                                                       frame_click_world);
  const std::string signal = std::string("script-message-received::") + frame_click_handler;
  connect<void(WebKitUserContentManager*, WebKitJavascriptResult*)>(
      scripts, signal.c_str(), [load](WebKitUserContentManager*, WebKitJavascriptResult* result) {
        JSCValue* value = webkit_javascript_result_get_js_value(result);
        if (!jsc_value_is_string(value)) return;
        gchar* address = jsc_value_to_string(value);
        load->frame_click = address;
        g_free(address);
      });
}

}  // namespace

// The address goes without credentials, query and
// fragment, which may carry secrets (a pairing link's code), and shortened (a data: address can
// hold a whole document).
void trace_navigation(const char* navigating, const std::optional<url::Url>& target, bool allowed) {
  constexpr std::size_t longest_address = 200;
  std::string address = "an invalid address";
  if (target) {
    address = target->scheme() + ":" + (target->has_host() ? "//" + target->host() : "") +
              target->pathname();
    if (address.size() > longest_address) address = address.substr(0, longest_address) + "…";
  }
  log_debug(std::string("navigation of the ") + navigating + " to " + address + ": " +
            (allowed ? "allowed" : "refused"));
}

void wire_navigation(GtkWindowEngine& engine, WebKitUserContentManager* scripts) {
  WebKitWebView* view = engine.view();
  auto load = std::make_shared<LoadTracker>();
  std::weak_ptr<GtkWindowEngine> weak = engine.weak_from_this();
  const auto with_engine = [weak](auto&& act) {
    if (std::shared_ptr<GtkWindowEngine> engine = weak.lock()) act(*engine);
  };

  connect<void(WebKitWebView*, WebKitLoadEvent)>(
      view, "load-changed", [with_engine, load](WebKitWebView*, WebKitLoadEvent event) {
        with_engine([&](GtkWindowEngine& alive) { on_load_changed(alive, *load, event); });
      });
  connect<void(WebKitWebView*, WebKitWebResource*, WebKitURIRequest*)>(
      view, "resource-load-started",
      [with_engine, load](WebKitWebView*, WebKitWebResource* resource, WebKitURIRequest* request) {
        with_engine([&](GtkWindowEngine& alive) {
          on_resource_load_started(alive, *load, resource, request);
        });
      });
  connect<gboolean(WebKitWebView*, WebKitPolicyDecision*, WebKitPolicyDecisionType)>(
      view, "decide-policy",
      [with_engine, load](WebKitWebView*, WebKitPolicyDecision* decision,
                          WebKitPolicyDecisionType type) -> gboolean {
        if (type == WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION) {
          on_navigation_action(*load, WEBKIT_NAVIGATION_POLICY_DECISION(decision));
        }
        if (type != WEBKIT_POLICY_DECISION_TYPE_RESPONSE) return FALSE;
        gboolean handled = FALSE;
        with_engine([&](GtkWindowEngine& alive) {
          handled = on_response(alive, *load, WEBKIT_RESPONSE_POLICY_DECISION(decision));
        });
        return handled;
      });
  // A refused address ends in a load failure: the page stays, without an error page.
  connect<gboolean(WebKitWebView*, WebKitLoadEvent, gchar*, GError*)>(
      view, "load-failed", [load](WebKitWebView*, WebKitLoadEvent, gchar*, GError*) -> gboolean {
        return load->denied ? TRUE : FALSE;
      });
  // A user's act in the page; the page's own handlers run after it.
  const auto user_act = [load](GtkWidget*, GdkEvent*) -> gboolean {
    load->unused_act = true;
    return FALSE;
  };
  connect<gboolean(GtkWidget*, GdkEvent*)>(view, "button-press-event", user_act);
  connect<gboolean(GtkWidget*, GdkEvent*)>(view, "key-press-event", user_act);
  listen_for_frame_clicks(scripts, load);
}

}  // namespace host::detail
