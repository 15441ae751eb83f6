// Message dialogs. A dialog always runs on the main loop; waiting for it
// blocks only the calling thread (on the main thread a nested loop keeps
// events flowing) and never holds a worker other tasks need.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "host/result.h"
#include "host/service.h"
#include "host/window.h"

namespace host {

enum class MessageKind { info, warning, error };

// A message with a single OK button.
struct MessageDialog {
  std::string title;
  std::string text;
  MessageKind kind = MessageKind::info;
  std::optional<Window> owner;
};

class Dialog : public Service {
 public:
  Status setup(const AppHandle& app) override;

  // Shows the dialog and waits until the user closes it; true when the user
  // confirmed with OK, false for Escape or the close button.
  bool show_and_wait(const MessageDialog& dialog) const;

 private:
  struct Impl;
  std::shared_ptr<Impl> impl_;
};

}  // namespace host
