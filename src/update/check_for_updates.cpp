#include "update/check_for_updates.h"

#include "host/dialog.h"
#include "update/update_notice.h"

namespace vqn_app_lib::update {

void check_for_updates(const host::AppHandle& app, bool interactive) {
  const auto notice = update_notice(app.version(), interactive);
  if (!notice) return;
  // How the notice was closed makes no difference.
  app.state<host::Dialog>()->show_and_wait(*notice);
}

}  // namespace vqn_app_lib::update
