// The basic URL parser: one state machine, walked over the input's bytes.
//
// The input is first made valid UTF-8. Every decision of the state machine
// is about an ASCII code point, and a non-ASCII code point is only ever
// copied whole or percent-encoded byte by byte, so walking bytes gives the
// same result as walking code points.
#include <url/url.h>

#include <algorithm>
#include <cstddef>

#include "percent_encoding.h"
#include "special_scheme.h"
#include "utf8.h"

namespace url {

namespace {

constexpr int eof = -1;

bool is_ascii_alpha(int c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool is_ascii_digit(int c) { return c >= '0' && c <= '9'; }
char ascii_lower(int c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); }

bool iequals_ascii(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (ascii_lower(a[i]) != ascii_lower(b[i])) return false;
  }
  return true;
}

bool is_single_dot_segment(std::string_view segment) {
  return segment == "." || iequals_ascii(segment, "%2e");
}

bool is_double_dot_segment(std::string_view segment) {
  return segment == ".." || iequals_ascii(segment, ".%2e") || iequals_ascii(segment, "%2e.") ||
         iequals_ascii(segment, "%2e%2e");
}

bool is_windows_drive_letter(std::string_view s) {
  return s.size() == 2 && is_ascii_alpha(s[0]) && (s[1] == ':' || s[1] == '|');
}

bool is_normalized_windows_drive_letter(std::string_view s) {
  return is_windows_drive_letter(s) && s[1] == ':';
}

bool starts_with_windows_drive_letter(std::string_view s) {
  return s.size() >= 2 && is_windows_drive_letter(s.substr(0, 2)) &&
         (s.size() == 2 || std::string_view("/\\?#").find(s[2]) != std::string_view::npos);
}

std::string_view trim_c0_control_or_space(std::string_view input) {
  auto is_c0_control_or_space = [](char c) { return static_cast<unsigned char>(c) <= 0x20; };
  while (!input.empty() && is_c0_control_or_space(input.front())) input.remove_prefix(1);
  while (!input.empty() && is_c0_control_or_space(input.back())) input.remove_suffix(1);
  return input;
}

std::string valid_utf8_without_tab_or_newline(std::string_view input) {
  std::string output = utf8_decode_without_bom(input);
  std::erase_if(output, [](char c) { return c == '\t' || c == '\n' || c == '\r'; });
  return output;
}

}  // namespace

class Parser {
 public:
  enum class State {
    scheme_start,
    scheme,
    no_scheme,
    special_relative_or_authority,
    path_or_authority,
    relative,
    relative_slash,
    special_authority_slashes,
    special_authority_ignore_slashes,
    authority,
    host,
    port,
    file,
    file_slash,
    file_host,
    path_start,
    path,
    opaque_path,
    query,
    fragment,
  };

  Parser(std::string_view input, Url& url, const Url* base, State state)
      : input_(valid_utf8_without_tab_or_newline(input)), url_(url), base_(base), state_(state) {}

  // Returns false on failure; url is then left half-built.
  bool run() {
    for (;; ++pointer_) {
      if (!run_state()) return false;
      if (pointer_ >= static_cast<std::ptrdiff_t>(input_.size())) return true;
    }
  }

 private:
  bool run_state() {
    const int c = pointer_ < static_cast<std::ptrdiff_t>(input_.size())
                      ? static_cast<unsigned char>(input_[pointer_])
                      : eof;
    switch (state_) {
      case State::scheme_start: return scheme_start_state(c);
      case State::scheme: return scheme_state(c);
      case State::no_scheme: return no_scheme_state(c);
      case State::special_relative_or_authority: return special_relative_or_authority_state(c);
      case State::path_or_authority: return path_or_authority_state(c);
      case State::relative: return relative_state(c);
      case State::relative_slash: return relative_slash_state(c);
      case State::special_authority_slashes: return special_authority_slashes_state(c);
      case State::special_authority_ignore_slashes:
        return special_authority_ignore_slashes_state(c);
      case State::authority: return authority_state(c);
      case State::host: return host_state(c);
      case State::port: return port_state(c);
      case State::file: return file_state(c);
      case State::file_slash: return file_slash_state(c);
      case State::file_host: return file_host_state(c);
      case State::path_start: return path_start_state(c);
      case State::path: return path_state(c);
      case State::opaque_path: return opaque_path_state(c);
      case State::query: return query_state(c);
      case State::fragment: return fragment_state(c);
    }
    return false;
  }

  // An ASCII letter starts the scheme; anything else means there is none:
  // read it again in the no scheme state.
  // https://url.spec.whatwg.org/#scheme-start-state
  bool scheme_start_state(int c) {
    if (is_ascii_alpha(c)) {
      buffer_.push_back(ascii_lower(c));
      state_ = State::scheme;
    } else {
      state_ = State::no_scheme;
      --pointer_;
    }
    return true;
  }

  // Letters, digits, "+", "-" and "." extend the scheme. ":" ends it and picks the
  // next state by scheme and base; any other code point means it was no scheme:
  // start over from the first code point.
  // https://url.spec.whatwg.org/#scheme-state
  bool scheme_state(int c) {
    if (is_ascii_alpha(c) || is_ascii_digit(c) || c == '+' || c == '-' || c == '.') {
      buffer_.push_back(ascii_lower(c));
      return true;
    }
    if (c != ':') {
      // Not a scheme after all: start over from the first code point.
      buffer_.clear();
      state_ = State::no_scheme;
      pointer_ = -1;
      return true;
    }
    url_.scheme_ = std::move(buffer_);
    buffer_.clear();
    if (url_.scheme_ == "file") {
      state_ = State::file;
    } else if (special() && base_ != nullptr && base_->scheme_ == url_.scheme_) {
      state_ = State::special_relative_or_authority;
    } else if (special()) {
      state_ = State::special_authority_slashes;
    } else if (remaining().starts_with('/')) {
      state_ = State::path_or_authority;
      ++pointer_;
    } else {
      url_.opaque_path_.emplace();
      state_ = State::opaque_path;
    }
    return true;
  }

  // Without a base, or with an opaque-path base and no "#", fail. An opaque-path
  // base takes a fragment only; otherwise go on relative to the base (file or not).
  // https://url.spec.whatwg.org/#no-scheme-state
  bool no_scheme_state(int c) {
    if (base_ == nullptr || (base_->has_opaque_path() && c != '#')) return false;
    if (base_->has_opaque_path()) {
      url_.scheme_ = base_->scheme_;
      url_.opaque_path_ = base_->opaque_path_;
      url_.query_ = base_->query_;
      url_.fragment_.emplace();
      state_ = State::fragment;
    } else {
      state_ = base_->scheme_ == "file" ? State::file : State::relative;
      --pointer_;
    }
    return true;
  }

  // "//" starts an authority; anything else is relative to the base.
  // https://url.spec.whatwg.org/#special-relative-or-authority-state
  bool special_relative_or_authority_state(int c) {
    if (c == '/' && remaining().starts_with('/')) {
      state_ = State::special_authority_ignore_slashes;
      ++pointer_;
    } else {
      state_ = State::relative;
      --pointer_;
    }
    return true;
  }

  // A second "/" starts an authority; anything else is a path.
  // https://url.spec.whatwg.org/#path-or-authority-state
  bool path_or_authority_state(int c) {
    if (c == '/') {
      state_ = State::authority;
    } else {
      state_ = State::path;
      --pointer_;
    }
    return true;
  }

  // Take the base's scheme. A slash goes on in the relative slash state; otherwise
  // copy the base's authority, path and query, and let "?", "#" or a path replace their tail.
  // https://url.spec.whatwg.org/#relative-state
  bool relative_state(int c) {
    url_.scheme_ = base_->scheme_;
    if (c == '/' || (special() && c == '\\')) {
      state_ = State::relative_slash;
      return true;
    }
    copy_authority_from_base();
    url_.path_ = base_->path_;
    url_.query_ = base_->query_;
    if (c == '?') {
      start_query();
    } else if (c == '#') {
      start_fragment();
    } else if (c != eof) {
      url_.query_.reset();
      shorten_path();
      state_ = State::path;
      --pointer_;
    }
    return true;
  }

  // A second slash starts an authority; otherwise keep the base's authority and
  // read a path.
  // https://url.spec.whatwg.org/#relative-slash-state
  bool relative_slash_state(int c) {
    if (special() && (c == '/' || c == '\\')) {
      state_ = State::special_authority_ignore_slashes;
    } else if (c == '/') {
      state_ = State::authority;
    } else {
      copy_authority_from_base();
      state_ = State::path;
      --pointer_;
    }
    return true;
  }

  // Expect "//"; go on ignoring slashes either way.
  // https://url.spec.whatwg.org/#special-authority-slashes-state
  bool special_authority_slashes_state(int c) {
    state_ = State::special_authority_ignore_slashes;
    if (c == '/' && remaining().starts_with('/')) {
      ++pointer_;
    } else {
      --pointer_;
    }
    return true;
  }

  // Skip every slash and backslash before the authority.
  // https://url.spec.whatwg.org/#special-authority-ignore-slashes-state
  bool special_authority_ignore_slashes_state(int c) {
    if (c != '/' && c != '\\') {
      state_ = State::authority;
      --pointer_;
    }
    return true;
  }

  // Collect up to "@" as user information (user name, then password after the first
  // ":"); at the authority's end, parse what followed the last "@" again as the host.
  // https://url.spec.whatwg.org/#authority-state
  bool authority_state(int c) {
    if (c == '@') {
      // Only the last "@" ends the user information; earlier ones are part of it.
      if (at_sign_seen_) buffer_.insert(0, "%40");
      at_sign_seen_ = true;
      for (const char code_point : buffer_) {
        if (code_point == ':' && !password_token_seen_) {
          password_token_seen_ = true;
          continue;
        }
        append_percent_encoded(password_token_seen_ ? url_.password_ : url_.username_,
                               static_cast<unsigned char>(code_point), EncodeSet::userinfo);
      }
      buffer_.clear();
    } else if (ends_authority_component(c)) {
      if (at_sign_seen_ && buffer_.empty()) return false;
      // Parse what followed the last "@" (or everything) again as the host.
      pointer_ -= static_cast<std::ptrdiff_t>(buffer_.size()) + 1;
      buffer_.clear();
      state_ = State::host;
    } else {
      buffer_.push_back(static_cast<char>(c));
    }
    return true;
  }

  // Collect the host up to ":" outside brackets (then the port) or the
  // authority's end; a special URL needs a non-empty host.
  // https://url.spec.whatwg.org/#host-state
  bool host_state(int c) {
    if (c == ':' && !inside_brackets_) {
      if (buffer_.empty()) return false;
      if (!take_buffer_as_host()) return false;
      state_ = State::port;
    } else if (ends_authority_component(c)) {
      --pointer_;
      if (special() && buffer_.empty()) return false;
      if (!take_buffer_as_host()) return false;
      state_ = State::path_start;
    } else {
      if (c == '[') inside_brackets_ = true;
      if (c == ']') inside_brackets_ = false;
      buffer_.push_back(static_cast<char>(c));
    }
    return true;
  }

  // Collect digits up to the authority's end; over 65535 fails, the scheme's
  // default port is dropped.
  // https://url.spec.whatwg.org/#port-state
  bool port_state(int c) {
    if (is_ascii_digit(c)) {
      buffer_.push_back(static_cast<char>(c));
      return true;
    }
    if (!ends_authority_component(c)) return false;
    if (!buffer_.empty()) {
      std::uint32_t port = 0;
      for (const char digit : buffer_) {
        port = port * 10 + static_cast<std::uint32_t>(digit - '0');
        if (port > 65535) return false;
      }
      if (default_port(url_.scheme_) == port) {
        url_.port_.reset();
      } else {
        url_.port_ = static_cast<std::uint16_t>(port);
      }
      buffer_.clear();
    }
    state_ = State::path_start;
    --pointer_;
    return true;
  }

  // A file URL: a slash goes on to the file slash state; with a file base, take
  // its host, path and query and let "?", "#" or a path replace their tail.
  // https://url.spec.whatwg.org/#file-state
  bool file_state(int c) {
    url_.scheme_ = "file";
    url_.host_ = EmptyHost{};
    if (c == '/' || c == '\\') {
      state_ = State::file_slash;
      return true;
    }
    if (base_ != nullptr && base_->scheme_ == "file") {
      url_.host_ = base_->host_;
      url_.path_ = base_->path_;
      url_.query_ = base_->query_;
      if (c == '?') {
        start_query();
      } else if (c == '#') {
        start_fragment();
      } else if (c != eof) {
        url_.query_.reset();
        if (starts_with_windows_drive_letter(from_pointer())) {
          url_.path_.clear();
        } else {
          shorten_path();
        }
        state_ = State::path;
        --pointer_;
      }
      return true;
    }
    state_ = State::path;
    --pointer_;
    return true;
  }

  // A second slash starts a host; otherwise keep the base's host and its drive
  // letter.
  // https://url.spec.whatwg.org/#file-slash-state
  bool file_slash_state(int c) {
    if (c == '/' || c == '\\') {
      state_ = State::file_host;
      return true;
    }
    if (base_ != nullptr && base_->scheme_ == "file") {
      url_.host_ = base_->host_;
      // "file:/path" relative to "file:///C:/x" stays on drive C.
      if (!starts_with_windows_drive_letter(from_pointer()) && !base_->path_.empty() &&
          is_normalized_windows_drive_letter(base_->path_.front())) {
        url_.path_.push_back(base_->path_.front());
      }
    }
    state_ = State::path;
    --pointer_;
    return true;
  }

  // Collect the host; a Windows drive letter is a path instead, and "localhost"
  // becomes the empty host.
  // https://url.spec.whatwg.org/#file-host-state
  bool file_host_state(int c) {
    if (c != eof && c != '/' && c != '\\' && c != '?' && c != '#') {
      buffer_.push_back(static_cast<char>(c));
      return true;
    }
    --pointer_;
    if (is_windows_drive_letter(buffer_)) {
      // "file://C:/" names a drive, not a host: the path state takes the
      // buffer as its first segment.
      state_ = State::path;
    } else if (buffer_.empty()) {
      url_.host_ = EmptyHost{};
      state_ = State::path_start;
    } else {
      if (!take_buffer_as_host()) return false;
      if (url_.host_ == Host{Domain{"localhost"}}) url_.host_ = EmptyHost{};
      state_ = State::path_start;
    }
    return true;
  }

  // A special URL always has a path; others may go straight to the query or
  // fragment.
  // https://url.spec.whatwg.org/#path-start-state
  bool path_start_state(int c) {
    if (special()) {
      state_ = State::path;
      if (c != '/' && c != '\\') --pointer_;
    } else if (c == '?') {
      start_query();
    } else if (c == '#') {
      start_fragment();
    } else if (c != eof) {
      state_ = State::path;
      if (c != '/') --pointer_;
    }
    return true;
  }

  // Collect a segment up to "/" (and a backslash in special URLs), "?" or "#"; ".." drops
  // the last segment and "." none, each keeping an empty last segment at the end.
  // https://url.spec.whatwg.org/#path-state
  bool path_state(int c) {
    const bool slash = c == '/' || (special() && c == '\\');
    if (c != eof && !slash && c != '?' && c != '#') {
      append_percent_encoded(buffer_, static_cast<unsigned char>(c), EncodeSet::path);
      return true;
    }
    if (is_double_dot_segment(buffer_)) {
      shorten_path();
      // "/a/.." ends in a directory: keep an empty last segment.
      if (!slash) url_.path_.emplace_back();
    } else if (is_single_dot_segment(buffer_)) {
      if (!slash) url_.path_.emplace_back();
    } else {
      if (url_.scheme_ == "file" && url_.path_.empty() && is_windows_drive_letter(buffer_)) {
        buffer_[1] = ':';
      }
      url_.path_.push_back(std::move(buffer_));
    }
    buffer_.clear();
    if (c == '?') start_query();
    if (c == '#') start_fragment();
    return true;
  }

  // Everything up to "?" or "#" is the opaque path, C0 controls percent-encoded.
  // https://url.spec.whatwg.org/#cannot-be-a-base-url-path-state
  bool opaque_path_state(int c) {
    if (c == '?') {
      start_query();
    } else if (c == '#') {
      start_fragment();
    } else if (c == ' ') {
      // A space right before the query or fragment would be lost when the
      // URL is serialised and parsed again.
      const std::string_view rest = remaining();
      *url_.opaque_path_ += rest.starts_with('?') || rest.starts_with('#') ? "%20" : " ";
    } else if (c != eof) {
      append_percent_encoded(*url_.opaque_path_, static_cast<unsigned char>(c),
                             EncodeSet::c0_control);
    }
    return true;
  }

  // Collect up to "#", then percent-encode the query as a whole (a special URL
  // encodes "'" too).
  // https://url.spec.whatwg.org/#query-state
  bool query_state(int c) {
    if (c != '#' && c != eof) {
      buffer_.push_back(static_cast<char>(c));
      return true;
    }
    append_percent_encoded(*url_.query_, buffer_,
                           special() ? EncodeSet::special_query : EncodeSet::query);
    buffer_.clear();
    if (c == '#') start_fragment();
    return true;
  }

  // Everything else is the fragment, percent-encoded.
  // https://url.spec.whatwg.org/#fragment-state
  bool fragment_state(int c) {
    if (c != eof) {
      append_percent_encoded(*url_.fragment_, static_cast<unsigned char>(c), EncodeSet::fragment);
    }
    return true;
  }

  bool special() const { return is_special_scheme(url_.scheme_); }

  bool ends_authority_component(int c) const {
    return c == eof || c == '/' || c == '?' || c == '#' || (special() && c == '\\');
  }

  // The input from the current code point on, and after it.
  std::string_view from_pointer() const {
    return std::string_view(input_).substr(static_cast<std::size_t>(pointer_));
  }
  std::string_view remaining() const {
    const std::string_view rest = from_pointer();
    return rest.empty() ? rest : rest.substr(1);
  }

  void copy_authority_from_base() {
    url_.username_ = base_->username_;
    url_.password_ = base_->password_;
    url_.host_ = base_->host_;
    url_.port_ = base_->port_;
  }

  bool take_buffer_as_host() {
    auto host = parse_host(buffer_, !special());
    if (!host) return false;
    url_.host_ = std::move(*host);
    buffer_.clear();
    return true;
  }

  void start_query() {
    url_.query_.emplace();
    state_ = State::query;
  }

  void start_fragment() {
    url_.fragment_.emplace();
    state_ = State::fragment;
  }

  void shorten_path() {
    if (url_.scheme_ == "file" && url_.path_.size() == 1 &&
        is_normalized_windows_drive_letter(url_.path_.front())) {
      return;
    }
    if (!url_.path_.empty()) url_.path_.pop_back();
  }

  std::string input_;
  Url& url_;
  const Url* base_;
  State state_;
  std::string buffer_;
  bool at_sign_seen_ = false;
  bool inside_brackets_ = false;
  bool password_token_seen_ = false;
  std::ptrdiff_t pointer_ = 0;
};

std::optional<Url> Url::parse(std::string_view input, const Url* base) {
  Url url;
  Parser parser(trim_c0_control_or_space(input), url, base, Parser::State::scheme_start);
  if (!parser.run()) return std::nullopt;
  return url;
}

void Url::set_fragment(std::string_view fragment) {
  fragment_.emplace();
  Parser(fragment, *this, nullptr, Parser::State::fragment).run();
}

}  // namespace url
