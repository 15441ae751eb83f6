// The URL-scheme service. It reads its settings from the plugin settings
// "deep-link" ({"desktop":{"schemes":[...]}}), registers the program as the
// user's handler of those schemes, and announces links as the event
// "deep-link://new-url" with a JSON list of addresses as payload.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/app.h"
#include "host/result.h"
#include "host/service.h"
#include "url/url.h"

namespace host {

inline constexpr const char* deep_link_event = "deep-link://new-url";

class DeepLink : public Service {
 public:
  // Reads the settings and takes the launch link from the program's arguments.
  Status setup(const AppHandle& app) override;

  // Writes the desktop entry of every scheme and makes the program their
  // default handler; stops at the first failure.
  Status register_all() const;
  // Listens for announced links; the listener reads the payload itself.
  ListenerId on_open_url(EventListener listener) const;
  // The links the service holds (the launch link, or the last handed-over one).
  Result<std::optional<std::vector<url::Url>>> get_current() const;

  // Looks at the arguments of a start (program path first): when they hold a
  // link of one of the schemes, it becomes the current link and is announced.
  void handle_arguments(const std::vector<std::string>& arguments) const;

 private:
  struct Impl;
  std::shared_ptr<Impl> impl_;
};

}  // namespace host
