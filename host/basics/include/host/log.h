// One way to log: GLib's structured log, one domain per layer. The build gives each layer's
// targets their domain as G_LOG_DOMAIN ("host" for this layer, which names no product; the
// shell has its own), and the helpers below write under the domain of the file that calls them.
// Nothing is written by default: debug messages show only when G_MESSAGES_DEBUG names their
// domain (or is "all"). Texts a start failure prints on standard error are no log and do not
// come through here.
#pragma once

#include <string>
#include <string_view>

#include "host/result.h"

#ifndef G_LOG_DOMAIN
#error "G_LOG_DOMAIN names the log domain of a layer; the build defines it for each target"
#endif

namespace host::log {

void write_debug(const char* domain, std::string_view message);
void write_warning(const char* domain, std::string_view message);

}  // namespace host::log

namespace host {
// Internal linkage: each file logs under the domain its own target was built with.
namespace {

// A line of the debug trace.
inline void log_debug(std::string_view message) { log::write_debug(G_LOG_DOMAIN, message); }

// A fault nobody can act on at this point, shown even without G_MESSAGES_DEBUG.
inline void log_warning(std::string_view message) { log::write_warning(G_LOG_DOMAIN, message); }

// Drops a failure on purpose: `why` says at the call why it does not matter there. The debug
// trace records the failure with that reason.
template <class T>
void drop_failure(const Result<T>& result, std::string_view why) {
  if (result.ok()) return;
  log::write_debug(G_LOG_DOMAIN,
                   "dropped: " + result.error().message + " (" + std::string(why) + ")");
}

}  // namespace
}  // namespace host
