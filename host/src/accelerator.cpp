/*
 * Reads accelerator text into an Accelerator and maps key tokens to X key names. parse splits the
 * text on "+", takes every part but the last as a modifier through set_modifier, and checks the
 * last with x_key_name, yet keeps the key as written, so x_key_name can turn it into an X name
 * later. also_answering_keys names further X keys that stand for the same key, such as keypad
 * ones. MenuItem::create builds an item and parses its optional accelerator with parse.
 */
#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <utility>
#include <vector>

#include "gtk_accelerator.h"
#include "host/menu.h"

namespace host {

namespace {

std::string lower(std::string_view text) {
  std::string out(text);
  std::ranges::transform(out, out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

// Key names of the accelerator syntax (lower case) and their X key names.
constexpr std::array<std::pair<std::string_view, std::string_view>, 36> named_keys{{
    {"left", "Left"},
    {"right", "Right"},
    {"up", "Up"},
    {"down", "Down"},
    {"arrowleft", "Left"},
    {"arrowright", "Right"},
    {"arrowup", "Up"},
    {"arrowdown", "Down"},
    {"enter", "Return"},
    {"return", "Return"},
    {"escape", "Escape"},
    {"esc", "Escape"},
    {"space", "space"},
    {"tab", "Tab"},
    {"backspace", "BackSpace"},
    {"delete", "Delete"},
    {"insert", "Insert"},
    {"home", "Home"},
    {"end", "End"},
    {"pageup", "Page_Up"},
    {"pagedown", "Page_Down"},
    {"plus", "plus"},
    {"minus", "minus"},
    {"equal", "equal"},
    {"comma", "comma"},
    {"period", "period"},
    {"slash", "slash"},
    {"backslash", "backslash"},
    {"semicolon", "semicolon"},
    {"quote", "apostrophe"},
    {"backquote", "grave"},
    {"bracketleft", "bracketleft"},
    {"bracketright", "bracketright"},
    {"printscreen", "Print"},
    {"capslock", "Caps_Lock"},
    {"numlock", "Num_Lock"},
}};

constexpr std::array<std::pair<char, std::string_view>, 12> punctuation_keys{{
    {'=', "equal"},
    {'-', "minus"},
    {'+', "plus"},
    {',', "comma"},
    {'.', "period"},
    {'/', "slash"},
    {'\\', "backslash"},
    {';', "semicolon"},
    {'\'', "apostrophe"},
    {'`', "grave"},
    {'[', "bracketleft"},
    {']', "bracketright"},
}};

}  // namespace

// One character: a letter or digit becomes its lower-case self ("O" → "o"), punctuation goes
// through the table ("=" → "equal"), and anything else is none. Longer tokens are matched
// case-insensitively, so "PageUp" → "pageup" → "Page_Up".
std::optional<std::string> detail::x_key_name(std::string_view token) {
  if (token.size() == 1) {
    const unsigned char c = token[0];
    if (std::isalnum(c) != 0) return std::string(1, static_cast<char>(std::tolower(c)));
    for (auto [character, name] : punctuation_keys) {
      if (character == token[0]) return std::string(name);
    }
    return std::nullopt;
  }
  const std::string name = lower(token);
  // Function keys F1 to F24: "f5" → "F5", while "f0", "f05" and "f25" are none. "f" alone falls
  // through to the named keys, which hold no such name.
  if (name.size() >= 2 && name[0] == 'f' && std::all_of(name.begin() + 1, name.end(), ::isdigit)) {
    const int number = std::stoi(name.substr(1));
    constexpr int highest_function_key = 24;
    if (number >= 1 && number <= highest_function_key && name[1] != '0')
      return "F" + std::to_string(number);
    return std::nullopt;
  }
  for (auto [syntax, x_name] : named_keys) {
    if (syntax == name) return std::string(x_name);
  }
  return std::nullopt;
}

// "equal" also answers "plus" and the keypad plus; a digit such as "5" also answers "KP_5"; other
// keys answer nothing more.
std::vector<std::string> detail::also_answering_keys(std::string_view x_key) {
  if (x_key == "equal") return {"plus", "KP_Add"};
  if (x_key == "plus") return {"KP_Add"};
  if (x_key == "minus") return {"KP_Subtract"};
  if (x_key.size() == 1 && std::isdigit(static_cast<unsigned char>(x_key[0])) != 0)
    return {"KP_" + std::string(x_key)};
  return {};
}

namespace {

// Sets the modifier the token names; false when it names none.
bool set_modifier(Accelerator& accelerator, std::string_view token) {
  // Names are case-insensitive; "CmdOrCtrl" sets control, while "Cmd" and "Meta" set super. A
  // repeated modifier just sets its flag again.
  const std::string name = lower(token);
  bool* flag = nullptr;
  if (name == "cmdorctrl" || name == "commandorcontrol" || name == "ctrl" || name == "control") {
    flag = &accelerator.control;
  } else if (name == "shift") {
    flag = &accelerator.shift;
  } else if (name == "alt" || name == "option") {
    flag = &accelerator.alt;
  } else if (name == "super" || name == "cmd" || name == "command" || name == "meta") {
    flag = &accelerator.super;
  }
  if (flag == nullptr) return false;
  *flag = true;
  return true;
}

// Every "+" splits, so the result always has at least one part: "A+B" → ["A", "B"], "Ctrl+" →
// ["Ctrl", ""], "" → [""].
std::vector<std::string_view> split_on_plus(std::string_view text) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  for (std::size_t plus = text.find('+'); plus != std::string_view::npos;
       plus = text.find('+', start)) {
    parts.push_back(text.substr(start, plus - start));
    start = plus + 1;
  }
  parts.push_back(text.substr(start));
  return parts;
}

// "+" joins the parts; a "+" at the very end after a joining "+", or alone,
// is the plus key itself ("CmdOrCtrl++").
std::vector<std::string_view> split_parts(std::string_view text) {
  if (text == "+") return {text};
  if (!text.ends_with("++")) return split_on_plus(text);
  // For "CmdOrCtrl++" the text before "++" splits to ["CmdOrCtrl"] and the final "+" is added as
  // the key; "++" gives ["", "+"], which parse refuses for its empty part.
  std::vector<std::string_view> parts = split_on_plus(text.substr(0, text.size() - 2));
  parts.push_back(text.substr(text.size() - 1));
  return parts;
}

}  // namespace

Result<Accelerator> Accelerator::parse(std::string_view text) {
  const auto invalid = [&](std::string_view why) {
    return Error{"invalid accelerator \"" + std::string(text) + "\": " + std::string(why)};
  };
  Accelerator accelerator;
  const std::vector<std::string_view> parts = split_parts(text);
  // Catches "", "Ctrl+", "+A" and "Ctrl++A" before any modifier is read.
  if (std::ranges::any_of(parts, [](std::string_view part) { return part.empty(); })) {
    return invalid("empty part");
  }
  for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
    if (!set_modifier(accelerator, parts[i]))
      return invalid("unknown modifier \"" + std::string(parts[i]) + "\"");
  }
  if (!detail::x_key_name(parts.back())) {
    return invalid("unknown key \"" + std::string(parts.back()) + "\"");
  }
  // The key keeps its spelling: "CmdOrCtrl+Shift+O" gives control and shift with key "O", not the
  // X name.
  accelerator.key = std::string(parts.back());
  return accelerator;
}

Result<MenuItem> MenuItem::create(std::string id, std::string label, bool enabled,
                                  std::optional<std::string_view> accelerator) {
  MenuItem item{std::move(id), std::move(label), enabled, std::nullopt};
  if (accelerator) {
    Result<Accelerator> parsed = Accelerator::parse(*accelerator);
    // A parse error is returned as is, so the message names the accelerator text that failed.
    if (!parsed) return parsed.error();
    item.accelerator = std::move(parsed).value();
  }
  return item;
}

}  // namespace host
