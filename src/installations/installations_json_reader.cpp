// Strict reading of installations.json through nlohmann's SAX parser, which
// keeps its nesting on the heap: a file of a million opening brackets is
// refused without deep recursion. The parser itself refuses comments, trailing
// content, broken UTF-8 and an empty input. It would skip a byte-order mark
// and take a NUL byte for the end of the input, so both are refused here (a
// NUL byte is not valid anywhere in JSON text).
#include <charconv>

#include <nlohmann/json.hpp>

#include "installations/installations.h"

namespace vqn_app_lib::installations {
namespace {

using Json = nlohmann::json;

// What a value stands for at the place where it begins.
enum class Role { document, list, entry, last, standard, ignored, refused };

class Reader final : public nlohmann::json_sax<Json> {
 public:
  Installations& result() { return result_; }

  bool null() override { return text_or_null(nullptr); }
  bool boolean(bool) override { return scalar(); }
  bool number_integer(number_integer_t) override { return scalar(); }
  bool number_unsigned(number_unsigned_t) override { return scalar(); }
  bool number_float(number_float_t, const string_t&) override { return scalar(); }
  bool binary(binary_t&) override { return false; }
  bool string(string_t& value) override { return text_or_null(&value); }

  bool start_object(std::size_t) override { return open(Form::object); }
  bool start_array(std::size_t) override { return open(Form::array); }
  bool end_object() override { return close(); }
  bool end_array() override { return close(); }

  bool key(string_t& name) override {
    if (ignored_depth_ > 0) return true;
    const auto claim = [this](bool& seen, Role role) {
      if (seen) return false;
      seen = true;
      pending_ = role;
      return true;
    };
    if (name == "list") return claim(seen_list_, Role::list);
    if (name == "last") return claim(seen_last_, Role::last);
    if (name == "standard") return claim(seen_standard_, Role::standard);
    pending_ = Role::ignored;
    return true;
  }

  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
    return false;
  }

 private:
  enum class Form { none, object, array };

  Role next_role() {
    if (form_ == Form::none) return Role::document;
    if (in_list_) return Role::entry;
    if (form_ == Form::object) return pending_;
    switch (elements_++) {
      case 0: return Role::list;
      case 1: return Role::last;
      case 2: return Role::standard;
      default: return Role::refused;
    }
  }

  bool scalar() {
    if (ignored_depth_ > 0) return true;
    return next_role() == Role::ignored;
  }

  bool text_or_null(const std::string* text) {
    if (ignored_depth_ > 0) return true;
    switch (next_role()) {
      case Role::ignored: return true;
      case Role::entry:
        if (text == nullptr) return false;
        result_.list.push_back(*text);
        return true;
      case Role::last: return set(result_.last, text);
      case Role::standard: return set(result_.standard, text);
      default: return false;
    }
  }

  static bool set(std::optional<std::string>& field, const std::string* text) {
    field = text != nullptr ? std::optional(*text) : std::nullopt;
    return true;
  }

  bool open(Form form) {
    if (ignored_depth_ > 0) {
      ++ignored_depth_;
      return true;
    }
    switch (next_role()) {
      case Role::document: form_ = form; return true;
      case Role::list: in_list_ = form == Form::array; return in_list_;
      case Role::ignored: ignored_depth_ = 1; return true;
      default: return false;
    }
  }

  bool close() {
    if (ignored_depth_ > 0) {
      --ignored_depth_;
      return true;
    }
    if (in_list_) {
      in_list_ = false;
      return true;
    }
    return form_ == Form::object ? seen_list_ : elements_ >= 2;
  }

  Installations result_;
  Form form_ = Form::none;
  Role pending_ = Role::refused;
  bool seen_list_ = false;
  bool seen_last_ = false;
  bool seen_standard_ = false;
  bool in_list_ = false;
  int elements_ = 0;
  std::size_t ignored_depth_ = 0;
};

std::size_t skip_digits(std::string_view text, std::size_t at) {
  while (at < text.size() && text[at] >= '0' && text[at] <= '9') ++at;
  return at;
}

// The end of the JSON number that begins at `at`, or `at` when none does.
std::size_t number_end(std::string_view text, std::size_t at) {
  std::size_t end = at;
  if (end < text.size() && text[end] == '-') ++end;
  if (end == text.size() || text[end] < '0' || text[end] > '9') return at;
  end = text[end] == '0' ? end + 1 : skip_digits(text, end);
  if (end + 1 < text.size() && text[end] == '.' && text[end + 1] >= '0' && text[end + 1] <= '9') {
    end = skip_digits(text, end + 1);
  }
  if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
    std::size_t exponent = end + 1;
    if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) ++exponent;
    if (skip_digits(text, exponent) > exponent) end = skip_digits(text, exponent);
  }
  return end;
}

// The parser refuses a number beyond the range of a double wherever it
// stands, even in a member that is skipped. The reader never uses a number's
// value, and refuses a number wherever it would use one, so such a number is
// replaced by 0 before parsing; the text is copied only when one occurs.
std::optional<std::string> without_numbers_out_of_range(std::string_view text) {
  std::optional<std::string> tamed;
  std::size_t copied = 0;
  for (std::size_t at = 0; at < text.size();) {
    const char c = text[at];
    if (c == '"') {
      for (++at; at < text.size() && text[at] != '"'; ++at) {
        if (text[at] == '\\') ++at;
      }
      ++at;
      continue;
    }
    const std::size_t end = number_end(text, at);
    if (end == at) {
      ++at;
      continue;
    }
    double value = 0;
    if (std::from_chars(text.data() + at, text.data() + end, value).ec ==
        std::errc::result_out_of_range) {
      if (!tamed) tamed.emplace();
      tamed->append(text.substr(copied, at - copied)).append("0");
      copied = end;
    }
    at = end;
  }
  if (tamed) tamed->append(text.substr(copied));
  return tamed;
}

}  // namespace

std::optional<Installations> Installations::from_json(std::string_view bytes) {
  if (bytes.starts_with("\xEF\xBB\xBF") || bytes.find('\0') != std::string_view::npos) {
    return std::nullopt;
  }
  const std::optional<std::string> tamed = without_numbers_out_of_range(bytes);
  if (tamed) bytes = *tamed;
  Reader reader;
  const bool accepted =
      Json::sax_parse(bytes.begin(), bytes.end(), &reader, Json::input_format_t::json, true, false);
  if (!accepted) return std::nullopt;
  return std::move(reader.result());
}

}  // namespace vqn_app_lib::installations
