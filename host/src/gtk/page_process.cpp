/*
 * Runs an action once the page's web process has answered a trivial script, and ends the process
 * first when it does not answer in time. once_page_answers makes one shared Probe and hands
 * separate heap copies of its pointer to the deadline timer and to the script's callback. settle
 * marks the probe settled, so whichever of on_answer and on_deadline comes second does nothing.
 * wire_page_process separately forwards process ends not requested through the API to the
 * page-ended hook.
 */
#include "page_process.h"

#include <utility>

#include "glib_glue.h"

namespace host::detail {

namespace {

// One probe of the page: it settles once, by the page's answer or by the
// deadline, whichever comes first.
struct Probe {
  std::weak_ptr<GtkWindowEngine> engine;
  std::function<void(WebKitWebView*)> act;
  // settled keeps act to a single run; timer holds the deadline source id and is 0 when none is
  // pending.
  bool settled = false;
  guint timer = 0;
};

void settle(Probe& probe, bool answered) {
  if (probe.settled) return;
  probe.settled = true;
  // Removing the source makes its destroy notify delete the timer's copy of the probe pointer.
  if (probe.timer != 0) g_source_remove(std::exchange(probe.timer, 0));
  std::shared_ptr<GtkWindowEngine> engine = probe.engine.lock();
  // When the window is gone, nothing is ended and act is dropped.
  WebKitWebView* view = engine ? engine->view() : nullptr;
  if (view == nullptr) return;
  if (!answered) {
    log_debug("the page's web process did not answer: ended");
    webkit_web_view_terminate_web_process(view);
  }
  probe.act(view);
}

void on_answer(GObject* view, GAsyncResult* result, gpointer data) noexcept {
  // Takes ownership of the copy passed as callback data, so it is deleted when this call returns.
  std::unique_ptr<std::shared_ptr<Probe>> probe(static_cast<std::shared_ptr<Probe>*>(data));
  guarded<void>([&] {
    // An error counts as an answer too: a process that has ended already
    // takes the next load in a fresh one.
    GError* error = nullptr;
    JSCValue* value =
        webkit_web_view_evaluate_javascript_finish(WEBKIT_WEB_VIEW(view), result, &error);
    if (value != nullptr) g_object_unref(value);
    if (error != nullptr) g_error_free(error);
    settle(**probe, true);
  });
}

gboolean on_deadline(gpointer data) noexcept {
  auto& probe = *static_cast<std::shared_ptr<Probe>*>(data);
  // Cleared first because returning G_SOURCE_REMOVE removes this source; settle must not remove it
  // a second time.
  probe->timer = 0;
  guarded<void>([&] { settle(*probe, false); });
  return G_SOURCE_REMOVE;
}

}  // namespace

void once_page_answers(const std::shared_ptr<GtkWindowEngine>& engine,
                       std::function<void(WebKitWebView*)> act) {
  WebKitWebView* view = engine->view();
  auto probe = std::make_shared<Probe>(Probe{engine, std::move(act)});
  // A process already reported unresponsive is ended and act runs at once, without a timer or
  // script.
  if (webkit_web_view_get_is_web_process_responsive(view) == 0) {
    settle(*probe, false);
    return;
  }
  // With the 1000 ms deadline, on_deadline fires after one second unless settle removed the source
  // first.
  probe->timer =
      g_timeout_add_full(G_PRIORITY_DEFAULT, static_cast<guint>(page_answer_deadline.count()),
                         on_deadline, new std::shared_ptr<Probe>(probe),
                         [](gpointer data) { delete static_cast<std::shared_ptr<Probe>*>(data); });
  // An isolated world of its own: nothing the page defines takes part.
  webkit_web_view_evaluate_javascript(view, "0", -1, "host-page-probe", nullptr, nullptr, on_answer,
                                      new std::shared_ptr<Probe>(probe));
}

void wire_page_process(GtkWindowEngine& engine) {
  std::weak_ptr<GtkWindowEngine> weak = engine.weak_from_this();
  connect<void(WebKitWebView*, WebKitWebProcessTerminationReason)>(
      engine.view(), "web-process-terminated",
      [weak](WebKitWebView*, WebKitWebProcessTerminationReason reason) {
        // Ends requested through the API, such as the one settle triggers, are not reported.
        if (reason == WEBKIT_WEB_PROCESS_TERMINATED_BY_API) return;
        std::shared_ptr<GtkWindowEngine> alive = weak.lock();
        // Nothing is reported when the window is gone or no page-ended hook is set.
        if (!alive || !alive->hooks().page_ended) return;
        log_debug("the page's web process ended by itself");
        alive->hooks().page_ended(alive->handle());
      });
}

}  // namespace host::detail
