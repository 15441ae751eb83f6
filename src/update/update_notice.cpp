/*
 * Returns nothing for the silent check; otherwise it fills a message dialog whose text puts the
 * version's to_string() form just before the closing period.
 */
#include "update/update_notice.h"

namespace vqn_app_lib::update {

std::optional<host::MessageDialog> update_notice(const host::SemVer& version, bool interactive) {
  if (!interactive) return std::nullopt;
  return host::MessageDialog{
      .title = "Updates",
      .text = "Automatische Updates sind in diesem Build nicht eingerichtet. Version " +
              version.to_string() + ".",
      .kind = host::MessageKind::info,
      .owner = std::nullopt,
  };
}

}  // namespace vqn_app_lib::update
