// The page's web process, as the window's own acts see it: they never wait
// behind a page that does not answer, and its end by itself is reported.
#pragma once

#include <webkit2/webkit2.h>

#include <chrono>
#include <functional>
#include <memory>

#include "gtk_window.h"

namespace host::detail {

// How long the program's own act waits for the page's web process to answer
// before it ends that process. WebKit's own verdict comes only after three
// seconds, and only once something has been sent to the process.
constexpr std::chrono::milliseconds page_answer_deadline{1000};

// Runs `act` with the engine's web view once its web process has answered a
// trivial script. A process that WebKit already reports unresponsive, or that
// does not answer within the deadline, is ended first: loads and reloads sent
// to it would queue behind the page's script for ever, while after its end
// they start a fresh process. `act` is dropped when the window is gone.
void once_page_answers(const std::shared_ptr<GtkWindowEngine>& engine,
                       std::function<void(WebKitWebView*)> act);

// Calls the engine's page-ended hook when the web process of its page ends
// by itself (a crash, the out-of-memory killer, a kill from outside); ends
// that the program asked for are its own business.
void wire_page_process(GtkWindowEngine& engine);

}  // namespace host::detail
