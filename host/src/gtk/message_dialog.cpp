/*
 * Shows a non-blocking GTK message dialog with one OK button, and reports through a callback
 * whether it was answered with OK.
 */
#include "ui.h"

namespace host::detail {

namespace {

GtkMessageType message_type(MessageKind kind) {
  switch (kind) {
    case MessageKind::warning: return GTK_MESSAGE_WARNING;
    case MessageKind::error: return GTK_MESSAGE_ERROR;
    case MessageKind::info: break;
  }
  return GTK_MESSAGE_INFO;
}

}  // namespace

void show_message_dialog(GtkWindow* owner, const std::string& title, const std::string& text,
                         MessageKind kind, std::function<void(bool confirmed)> done) {
  // The dialog is modal, and destroyed with its parent, only when there is an owner window.
  const auto flags = owner != nullptr
                         ? GtkDialogFlags(GTK_DIALOG_MODAL | GTK_DIALOG_DESTROY_WITH_PARENT)
                         : GtkDialogFlags(0);
  GtkWidget* dialog =
      gtk_message_dialog_new(owner, flags, message_type(kind), GTK_BUTTONS_OK, "%s", text.c_str());
  gtk_window_set_title(GTK_WINDOW(dialog), title.c_str());
  connect<void(GtkDialog*, gint)>(
      dialog, "response", [done = std::move(done)](GtkDialog* answered, gint response) {
        const auto answer = done;  // destroying the dialog frees this handler
        gtk_widget_destroy(GTK_WIDGET(answered));
        // Any response other than OK, such as closing the dialog, reports false.
        answer(response == GTK_RESPONSE_OK);
      });
  gtk_widget_show(dialog);
}

}  // namespace host::detail
