/*
 * Queues work on the GLib main loop, either when it is idle or after a delay. Each item runs once,
 * and the callable is freed when its source is removed.
 */
#include <glib.h>

#include "app_core.h"
#include "glib_glue.h"

namespace host::detail {

namespace {

gboolean run_once(gpointer data) {
  guarded<void>([data] { (*static_cast<std::function<void()>*>(data))(); });
  // Returning G_SOURCE_REMOVE makes each item run once, and GLib then calls delete_work.
  return G_SOURCE_REMOVE;
}

void delete_work(gpointer data) { delete static_cast<std::function<void()>*>(data); }

}  // namespace

void post_to_main_loop(std::function<void()> work) {
  g_idle_add_full(G_PRIORITY_DEFAULT, run_once, new std::function<void()>(std::move(work)),
                  delete_work);
}

void post_to_main_loop_after(std::chrono::milliseconds delay, std::function<void()> work) {
  g_timeout_add_full(G_PRIORITY_DEFAULT, static_cast<guint>(delay.count()), run_once,
                     new std::function<void()>(std::move(work)), delete_work);
}

}  // namespace host::detail
