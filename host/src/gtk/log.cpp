#include "host/log.h"

#include <glib.h>

#include <array>
#include <string>

namespace host::log {

namespace {

// The fields g_log_structured would give, from a text that needs no format.
void write(const char* domain, GLogLevelFlags level, const char* priority,
           std::string_view message) {
  const std::string text(message);
  const std::array fields{
      GLogField{"PRIORITY", priority, -1},
      GLogField{"MESSAGE", text.c_str(), -1},
      GLogField{"GLIB_DOMAIN", domain, -1},
  };
  // A file built without a domain (GLib's default, null) logs as GLib's own macros would.
  g_log_structured_array(level, fields.data(),
                         domain != nullptr ? fields.size() : fields.size() - 1);
}

}  // namespace

// The priorities are syslog's, as GLib gives them to the journal.
void write_debug(const char* domain, std::string_view message) {
  write(domain, G_LOG_LEVEL_DEBUG, "7", message);
}

void write_warning(const char* domain, std::string_view message) {
  write(domain, G_LOG_LEVEL_WARNING, "4", message);
}

}  // namespace host::log
