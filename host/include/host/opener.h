// Opens addresses and files with the system's default handler. With its
// link-click script on, clicks on links that would open a new window
// (target "_blank", or Ctrl/Shift held) are taken from the page and sent as
// the command "plugin:opener|open_url", which the bridge always refuses: such
// a click opens nothing. Addresses and files reach the system only through
// the program's own calls of open_url and open_path.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "host/file_kind.h"
#include "host/result.h"
#include "host/service.h"

namespace host {

class Opener : public Service {
 public:
  explicit Opener(bool link_click_script) : link_click_script_(link_click_script) {}

  Status setup(const AppHandle& app) override;
  std::optional<std::string> page_script() const override;

  Status open_url(std::string_view address) const;
  Status open_path(std::string_view path) const;

  // What the desktop knows of the file at `path`, by GIO's guesses; none
  // when it is missing or cannot be read.
  std::optional<FileKind> file_kind(std::string_view path) const;
  // The same for the local file of a file: address, found as the default
  // handler would find it.
  std::optional<FileKind> file_kind_of_url(std::string_view address) const;

 private:
  bool link_click_script_;
};

}  // namespace host
