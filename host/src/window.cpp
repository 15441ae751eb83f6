/*
 * WebView and Window are handles over one shared WindowEngine. Every change goes through
 * on_owner_thread: on the engine's own thread it runs at once and returns the engine's status, and
 * from any other thread it is posted to the engine and reported as a success.
 */
#include "host/window.h"

#include "host/log.h"
#include "host/window_engine.h"

namespace host {

namespace {

// On the engine's thread the operation runs at once; elsewhere it is posted
// and the answer only says so.
template <class Operation>
Status on_owner_thread(const std::shared_ptr<WindowEngine>& engine, Operation operation) {
  if (engine->on_owner_thread()) return operation(*engine);
  // The posted lambda holds the shared_ptr, so the engine lives until the operation has run; its
  // failure can only be logged through drop_failure.
  engine->post([engine, operation] {
    drop_failure(operation(*engine), "the caller was told that the operation was only posted");
  });
  return {};
}

}  // namespace

WebView::WebView(std::string label, std::shared_ptr<WindowEngine> engine)
    : label_(std::move(label)), engine_(std::move(engine)) {}

Status WebView::navigate(const url::Url& target) const {
  // href is computed on the caller's thread and carried as a string into the posted work.
  return on_owner_thread(
      engine_, [href = target.href()](WindowEngine& engine) { return engine.navigate(href); });
}

Status WebView::eval(std::string script) const {
  return on_owner_thread(
      engine_, [script = std::move(script)](WindowEngine& engine) { return engine.eval(script); });
}

Status WebView::reload() const {
  return on_owner_thread(engine_, [](WindowEngine& engine) { return engine.reload(); });
}

Status WebView::set_zoom(double factor) const {
  return on_owner_thread(engine_,
                         [factor](WindowEngine& engine) { return engine.set_zoom(factor); });
}

Status WebView::set_cookie(Cookie cookie) const {
  return on_owner_thread(engine_, [cookie = std::move(cookie)](WindowEngine& engine) {
    return engine.set_cookie(cookie);
  });
}

Window::Window(std::string label, std::shared_ptr<WindowEngine> engine)
    : label_(std::move(label)), engine_(std::move(engine)) {}

// Read directly on the calling thread, without going through on_owner_thread.
Result<bool> Window::is_fullscreen() const { return engine_->is_fullscreen(); }

Status Window::set_fullscreen(bool on) const {
  return on_owner_thread(engine_, [on](WindowEngine& engine) { return engine.set_fullscreen(on); });
}

Status Window::unminimize() const {
  return on_owner_thread(engine_, [](WindowEngine& engine) { return engine.unminimize(); });
}

Status Window::set_focus() const {
  return on_owner_thread(engine_, [](WindowEngine& engine) { return engine.set_focus(); });
}

}  // namespace host
