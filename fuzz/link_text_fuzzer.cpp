// Texts that become the start page's addresses: a typed installation address,
// an app link and the payload of a deep-link event.
#include <url/url.h>

#include <string>

#include "fuzz_check.h"
#include "installations/installation_url.h"
#include "lib/shell_rules/app_link.h"
#include "lib/shell_rules/pending_link.h"

namespace {

namespace installations = vqn_app_lib::installations;
namespace shell_rules = vqn_app_lib::shell_rules;

// A normalised address is kept as it is, and a page at it finds it in the list.
void check_installation_address(std::string_view text) {
  const auto address = installations::normalize_installation_url(text);
  if (!address) return;
  fuzz::require(installations::normalize_installation_url(*address) == address,
                "a normalised address normalises to itself");
  installations::Installations list;
  fuzz::require(list.remember(text) == address, "remember keeps the normalised address");
  const auto page = url::Url::parse(*address);
  fuzz::require(page.has_value(), "a normalised address parses");
  fuzz::require(installations::find_installation(list, *page) == address,
                "a page at the address finds it");
}

// The link text reaches the start page whole, through its fragment and the
// pending link alike.
void check_link(std::string_view text) {
  const auto link = url::Url::parse(text);
  if (!link) return;
  const std::string link_text = shell_rules::link_text(*link);
  fuzz::require(link_text == "switch" || link_text.starts_with("pair?"),
                "a link is a switch or a pairing");
  const url::Url start = shell_rules::start_page_address(link_text);
  const auto reparsed = url::Url::parse(start.href());
  fuzz::require(reparsed && reparsed->href() == start.href(),
                "the start page address parses again to itself");
  fuzz::require(
      url::percent_decode(start.fragment().value_or("")) == url::percent_decode(link_text),
      "the fragment decodes to the link text");
  shell_rules::PendingLink pending;
  shell_rules::store_pending_link(pending, link_text);
  fuzz::require(shell_rules::take_pending_link(pending) == link_text,
                "the pending link is taken as stored");
}

void check_link_event(std::string_view payload) {
  const auto first = shell_rules::first_app_link(payload);
  if (!first) return;
  const auto reparsed = url::Url::parse(first->href());
  fuzz::require(reparsed && reparsed->href() == first->href(),
                "the first app link parses again to itself");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = fuzz::text_of(data, size);
  check_installation_address(text);
  check_link(text);
  check_link_event(text);
  return 0;
}
