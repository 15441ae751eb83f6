// A framework service: set up once while the application is built, in the
// order of registration, and reachable afterwards as a state of its own type.
#pragma once

#include <optional>
#include <string>

#include "host/result.h"

namespace host {

class AppHandle;

class Service {
 public:
  virtual ~Service() = default;

  // An error makes the build fail.
  virtual Status setup(const AppHandle& app) = 0;
  // A script run at document start in every frame of the main web view, or none.
  virtual std::optional<std::string> page_script() const { return std::nullopt; }
};

}  // namespace host
