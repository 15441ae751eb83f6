// Both JSON forms of Installations. The file format is behaviour: member order
// list, last, standard; controls escaped (\u00xx in lower case), the slash and
// non-ASCII text written as they are.
#include <nlohmann/json.hpp>

#include "installations/installations.h"

namespace vqn_app_lib::installations {
namespace {

nlohmann::ordered_json optional_text(const std::optional<std::string>& text) {
  return text ? nlohmann::ordered_json(*text) : nlohmann::ordered_json(nullptr);
}

std::string dump(const Installations& installations, int indent) {
  nlohmann::ordered_json object;
  object["list"] = installations.list;
  object["last"] = optional_text(installations.last);
  object["standard"] = optional_text(installations.standard);
  // Replacing broken UTF-8 keeps a writer that cannot fail; the texts the
  // store holds come from parsed JSON and the URL parser, so it does not occur.
  return object.dump(indent, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace

std::string Installations::to_json() const { return dump(*this, -1); }

std::string Installations::to_pretty_json() const { return dump(*this, 2); }

}  // namespace vqn_app_lib::installations
