/*
 * Shows message dialogs and blocks the caller until the user answers, from any thread. On the main
 * thread a nested GLib loop runs until the dialog's callback quits it. On other threads the dialog
 * is posted to the main thread, and the caller waits on a promise.
 */
#include "host/dialog.h"

#include <future>

#include "gtk_window.h"
#include "task_runtime.h"
#include "ui.h"

namespace host {

struct Dialog::Impl {
  AppHandle app;
};

Status Dialog::setup(const AppHandle& app) {
  impl_ = std::make_shared<Impl>(Impl{app});
  return {};
}

namespace {

using namespace detail;

void show(const AppHandle& app, const MessageDialog& dialog, std::function<void(bool)> done) {
  GtkWindow* owner = nullptr;
  // When the owner label names no live window, the dialog is shown without an owner.
  if (dialog.owner) {
    if (std::shared_ptr<GtkWindowEngine> engine =
            GtkWindowEngine::find(app, dialog.owner->label())) {
      owner = engine->window();
    }
  }
  show_message_dialog(owner, dialog.title, dialog.text, dialog.kind, std::move(done));
}

}  // namespace

bool Dialog::show_and_wait(const MessageDialog& dialog) const {
  const AppHandle& app = impl_->app;
  if (app.core().on_main_thread()) {
    // A nested loop keeps the application's events flowing meanwhile.
    bool confirmed = false;
    GMainLoop* loop = g_main_loop_new(nullptr, FALSE);
    show(app, dialog, [&confirmed, loop](bool answer) {
      confirmed = answer;
      g_main_loop_quit(loop);
    });
    g_main_loop_run(loop);
    g_main_loop_unref(loop);
    return confirmed;
  }
  // Shared ownership lets the promise outlive this frame inside the posted closure and the dialog
  // callback.
  auto answer = std::make_shared<std::promise<bool>>();
  std::future<bool> confirmed = answer->get_future();
  app.run_on_main_thread([app, dialog, answer] {
    show(app, dialog, [answer](bool value) { answer->set_value(value); });
  });
  bool result = false;
  detail::TaskRuntime::blocking([&] { result = confirmed.get(); });
  return result;
}

}  // namespace host
