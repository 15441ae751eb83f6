// The running instance's side of a second start.
#pragma once

#include <string>
#include <vector>

#include "host/app.h"
#include "host/single_instance.h"

namespace host::detail {

// Lets the URL-scheme service, when the application has one, announce a
// link among the arguments first; then calls the single-instance callback.
void receive_second_start(const AppHandle& app, const SecondStartCallback& callback,
                          const std::vector<std::string>& arguments, const std::string& cwd);

}  // namespace host::detail
