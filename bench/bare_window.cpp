// The engine's floor for the benchmark: one GTK window with one WebKit view
// loading argv[1], rendering the way vqn-app decides to render, and nothing else.
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include "rendering_mode_gtk.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    g_printerr("usage: %s ADDRESS\n", argv[0]);
    return 2;
  }
  gtk_init(nullptr, nullptr);
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_default_size(GTK_WINDOW(window), 1280, 860);
  auto* view = WEBKIT_WEB_VIEW(webkit_web_view_new());
  host::detail::apply_rendering_mode(view, host::detail::decide_rendering_mode());
  gtk_container_add(GTK_CONTAINER(window), GTK_WIDGET(view));
  g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
  gtk_widget_show_all(window);
  webkit_web_view_load_uri(view, argv[1]);
  gtk_main();
  return 0;
}
