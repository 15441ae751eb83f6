// The GTK application object of the program.
#pragma once

#include <gtk/gtk.h>

namespace host::detail {

// A GtkApplication that hands every command line on exactly as it was
// given: to its own "command-line" handler in the first instance, to the
// running instance in a second start. GLib's local option parsing, which
// it skips, would drop a "--" argument and act on its own options
// ("--gapplication-service") instead of forwarding them.
GtkApplication* new_command_line_application(const char* identifier, GApplicationFlags flags);

}  // namespace host::detail
