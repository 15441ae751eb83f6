// The user's list of installations and the rules by which it changes.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vqn_app_lib::installations {

struct Installations {
  // Addresses in list order: remembered ones go to the front, learned ones to the end.
  // Texts read from the file are kept as they are, normalised or not.
  std::vector<std::string> list;
  std::optional<std::string> last;
  // The installation the start page opens at start.
  std::optional<std::string> standard;

  // Moves the normalised address to the front and makes it last; none when the
  // text is no http or https address (and then nothing changes).
  std::optional<std::string> remember(std::string_view text);
  // Appends the normalised address unless the list holds it in exactly that form.
  void add_unique(std::string_view text);
  // Removes the exact text from the list and clears last and standard equal to it.
  void forget(std::string_view text);
  // Stars a text that the list holds; anything else clears the star.
  void set_standard(std::optional<std::string_view> text);

  // Strict JSON: an object with "list" (and optional "last", "standard"), or
  // the array [list, last] / [list, last, standard]. None for anything else.
  static std::optional<Installations> from_json(std::string_view bytes);
  // {"list":[…],"last":…,"standard":…} without any blank.
  std::string to_json() const;
  // The form of installations.json: two-space indent, no line break at the end.
  std::string to_pretty_json() const;

  bool operator==(const Installations&) const = default;
};

}  // namespace vqn_app_lib::installations
