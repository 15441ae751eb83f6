/*
 * Checks the event bus on a headless AppHandle. listen registers a callback for an event name, and
 * unlisten removes it again by the id listen returned. emit calls every callback of that name
 * synchronously, on the emitting thread, in registration order.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <thread>

#include "host/app.h"

namespace host {
namespace {

using ::testing::ElementsAre;

TEST(Events, ListenersOfTheNameRunAtOnceOnTheEmittingThreadInOrder) {
  const AppHandle app = AppHandle::headless(AppContext{});
  std::vector<std::string> heard;
  std::thread::id listener_thread;
  app.listen("deep-link://new-url", [&](const Event& event) {
    heard.push_back("first " + event.payload);
    listener_thread = std::this_thread::get_id();
  });
  app.listen("other", [&](const Event& event) { heard.push_back("other " + event.payload); });
  app.listen("deep-link://new-url",
             [&](const Event& event) { heard.push_back("second " + event.name); });

  // Emitting from another thread shows that listeners run on that thread rather than on the main
  // loop. Joining before the checks makes the listener's writes visible here.
  std::thread emitter([&] { app.emit("deep-link://new-url", R"(["vqn://switch"])"); });
  const std::thread::id emitter_id = emitter.get_id();
  emitter.join();

  EXPECT_THAT(heard, ElementsAre(R"(first ["vqn://switch"])", "second deep-link://new-url"));
  EXPECT_EQ(listener_thread, emitter_id);
}

TEST(Events, AListenerMayEmitAndUnlisten) {
  const AppHandle app = AppHandle::headless(AppContext{});
  std::vector<std::string> heard;
  ListenerId once = 0;
  // once is assigned before any emit, so the reference capture sees the real id. The listener
  // removes itself and emits from inside its own call, so the second ping reaches nobody and pong
  // is heard once.
  once = app.listen("ping", [&](const Event&) {
    heard.emplace_back("ping");
    app.unlisten(once);
    app.emit("pong", "null");
  });
  app.listen("pong", [&](const Event&) { heard.emplace_back("pong"); });

  app.emit("ping", "null");
  app.emit("ping", "null");

  EXPECT_THAT(heard, ElementsAre("ping", "pong"));
}

}  // namespace
}  // namespace host
