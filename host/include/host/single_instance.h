// The single-instance service: a start of the program while it runs (a second
// start) is handed over to the running instance, whose callback receives its
// arguments. Registered first, so that the hand-over happens before any other
// service is set up.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "host/app.h"
#include "host/result.h"
#include "host/service.h"

namespace host {

// Arguments (program path first) and working folder of a second start.
using SecondStartCallback = std::function<void(
    const AppHandle& app, const std::vector<std::string>& arguments, const std::string& cwd)>;

class SingleInstance : public Service {
 public:
  explicit SingleInstance(SecondStartCallback callback) : callback_(std::move(callback)) {}

  Status setup(const AppHandle& app) override;

 private:
  SecondStartCallback callback_;
};

}  // namespace host
