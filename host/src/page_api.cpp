/*
 * The five embedded page scripts as owned strings, with core first and updater last.
 */
#include "host/page_api.h"

#include "embedded_scripts.h"

namespace host {

std::vector<std::string> page_api_scripts() {
  using namespace detail::scripts;
  return {std::string(core()), std::string(deep_link()), std::string(dialog()),
          std::string(opener()), std::string(updater())};
}

}  // namespace host
