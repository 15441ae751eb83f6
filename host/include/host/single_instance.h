// The single-instance service. Registered first, so that a second start is
// handed over to the running instance before any other service is set up.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "host/app.h"
#include "host/result.h"
#include "host/service.h"

namespace host {

// Arguments (program path first) and working folder of a second start.
using SecondInstanceCallback = std::function<void(
    const AppHandle& app, const std::vector<std::string>& arguments, const std::string& cwd)>;

class SingleInstance : public Service {
 public:
  explicit SingleInstance(SecondInstanceCallback callback) : callback_(std::move(callback)) {}

  Status setup(const AppHandle& app) override;

 private:
  SecondInstanceCallback callback_;
};

}  // namespace host
