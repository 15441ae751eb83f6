#include "command_line_application.h"

namespace host::detail {

namespace {

// Not handled here: the whole command line goes to the primary instance.
gboolean forward_unparsed(GApplication* /*application*/, gchar*** /*arguments*/,
                          int* /*exit_status*/) {
  return FALSE;
}

void class_init(gpointer klass, gpointer /*class_data*/) {
  G_APPLICATION_CLASS(klass)->local_command_line = forward_unparsed;
}

GType command_line_application_type() {
  static const GType type = g_type_register_static_simple(
      GTK_TYPE_APPLICATION, "HostCommandLineApplication", sizeof(GtkApplicationClass), class_init,
      sizeof(GtkApplication), nullptr, GTypeFlags(0));
  return type;
}

}  // namespace

GtkApplication* new_command_line_application(const char* identifier, GApplicationFlags flags) {
  return GTK_APPLICATION(g_object_new(command_line_application_type(), "application-id", identifier,
                                      "flags", flags, nullptr));
}

}  // namespace host::detail
