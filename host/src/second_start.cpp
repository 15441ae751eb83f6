/*
 * Hands a second start's arguments to the DeepLink state, when one is registered, before the
 * single-instance callback sees them.
 */
#include "second_start.h"

#include "host/deep_link.h"

namespace host::detail {

void receive_second_start(const AppHandle& app, const SecondStartCallback& callback,
                          const std::vector<std::string>& arguments, const std::string& cwd) {
  if (const DeepLink* links = app.state<DeepLink>()) links->handle_arguments(arguments);
  callback(app, arguments, cwd);
}

}  // namespace host::detail
