#include "bridge_call.h"

#include <gtest/gtest.h>

namespace host::detail {
namespace {

constexpr const char* acl_error = "Command app_info not allowed by ACL";

// A body of `size` bytes as the engine would hand it over, read at most as far as asked.
struct FakeBody {
  std::string text;
  bool fails = false;
  int reads = 0;
  std::size_t asked = 0;

  BodyReader reader() {
    return [this](std::size_t at_most) -> Result<std::string> {
      ++reads;
      asked = at_most;
      if (fails) return Error{"stream closed"};
      return text.substr(0, at_most);
    };
  }
};

CallerCheck allow_all() {
  return [](const std::string&) -> Status { return {}; };
}

CallerCheck refuse_all() {
  return [](const std::string& command) -> Status {
    return Error{"Command " + command + " not allowed by ACL"};
  };
}

const std::optional<std::string_view> text_plain = "text/plain";

TEST(BridgeCall, ReadsTheDecodedCommandAndTheArgumentObject) {
  FakeBody body{.text = R"({"url":"https://a.example"})"};
  std::string checked;
  Result<BridgeCall> call = read_bridge_call(
      {"POST", "/plugin%3Aopener%7Copen_url", "text/plain;charset=UTF-8"},
      [&](const std::string& command) -> Status {
        checked = command;
        return {};
      },
      body.reader());
  ASSERT_TRUE(call) << call.error().message;
  EXPECT_EQ(checked, "plugin:opener|open_url");
  EXPECT_EQ(call.value().command, "plugin:opener|open_url");
  EXPECT_EQ(call.value().args, nlohmann::json({{"url", "https://a.example"}}));
  EXPECT_EQ(body.asked, max_bridge_arguments + 1);
}

// A refused page learns nothing from what it sends, and what it sends is never read.
TEST(BridgeCall, RefusesACallerBeforeItsRequestIsRead) {
  struct Case {
    const char* method;
    std::optional<std::string_view> content_type;
    std::string body;
  };
  const Case cases[] = {
      {"POST", text_plain, "{}"},
      {"POST", text_plain, "[1]"},
      {"POST", text_plain, "\"text\""},
      {"POST", text_plain, "not json"},
      {"POST", std::nullopt, "{}"},
      {"POST", "multipart/form-data; boundary=x", "--x--"},
      {"POST", text_plain, std::string(max_bridge_arguments * 4, ' ')},
      {"GET", std::nullopt, ""},
  };
  for (const Case& c : cases) {
    FakeBody body{.text = c.body};
    Result<BridgeCall> call =
        read_bridge_call({c.method, "/app_info", c.content_type}, refuse_all(), body.reader());
    ASSERT_FALSE(call) << c.body.substr(0, 20);
    EXPECT_EQ(call.error().message, acl_error) << c.body.substr(0, 20);
    EXPECT_EQ(body.reads, 0) << c.body.substr(0, 20);
  }
}

TEST(BridgeCall, RefusesMalformedCallsOfAnAllowedCaller) {
  const std::string not_an_object =
      "malformed bridge call: the arguments of app_info are not a JSON object";
  const std::string not_text =
      "malformed bridge call: the arguments of app_info are not sent as text/plain";
  struct Case {
    const char* method;
    const char* path;
    std::optional<std::string_view> content_type;
    std::string body;
    std::string error;
  };
  const Case cases[] = {
      {"GET", "/app_info", text_plain, "{}", "malformed bridge call: method GET instead of POST"},
      {"POST", "/", text_plain, "{}", "malformed bridge call: no command"},
      {"POST", "/app%zzinfo", text_plain, "{}", "malformed bridge call: no command"},
      {"POST", "/app%4zinfo", text_plain, "{}", "malformed bridge call: no command"},
      {"POST", "/app_info", text_plain, "", not_an_object},
      {"POST", "/app_info", text_plain, "[1]", not_an_object},
      {"POST", "/app_info", text_plain, "{\"url\":", not_an_object},
      // Bodies of a Blob without a type, a FormData, a Blob of some other type.
      {"POST", "/app_info", std::nullopt, "{}", not_text},
      {"POST", "/app_info", "multipart/form-data; boundary=x", "{}", not_text},
      {"POST", "/app_info", "application/octet-stream", "{}", not_text},
      {"POST", "/app_info", text_plain, std::string(max_bridge_arguments + 1, ' '),
       "malformed bridge call: the arguments of app_info are larger than 1 MiB"},
  };
  for (const Case& c : cases) {
    FakeBody body{.text = c.body};
    Result<BridgeCall> call =
        read_bridge_call({c.method, c.path, c.content_type}, allow_all(), body.reader());
    ASSERT_FALSE(call) << c.path << " " << c.body.substr(0, 20);
    EXPECT_EQ(call.error().message, c.error);
    EXPECT_LE(body.reads, 1);
  }
}

TEST(BridgeCall, TakesArgumentsUpToTheBoundAndATextTypeInAnySpelling) {
  const std::string key = R"({"url":")";
  std::string largest = key + std::string(max_bridge_arguments - key.size() - 2, 'a') + "\"}";
  ASSERT_EQ(largest.size(), max_bridge_arguments);
  for (std::string_view content_type : {"text/plain", "Text/Plain ; charset=UTF-8"}) {
    FakeBody body{.text = largest};
    Result<BridgeCall> call =
        read_bridge_call({"POST", "/app_info", content_type}, allow_all(), body.reader());
    ASSERT_TRUE(call) << content_type << ": " << call.error().message;
  }
}

TEST(BridgeCall, ReportsABodyThatCannotBeRead) {
  FakeBody body{.text = "{}", .fails = true};
  Result<BridgeCall> call =
      read_bridge_call({"POST", "/app_info", text_plain}, allow_all(), body.reader());
  ASSERT_FALSE(call);
  EXPECT_EQ(call.error().message,
            "malformed bridge call: the arguments of app_info could not be read: stream closed");
}

TEST(ReadAtMost, StopsAtTheBoundOfAnEndlessSource) {
  std::size_t handed_out = 0;
  Result<std::string> data = read_at_most(
      [&](char* buffer, std::size_t size) -> Result<std::size_t> {
        std::fill_n(buffer, size, 'x');
        handed_out += size;
        return size;
      },
      100'000);
  ASSERT_TRUE(data);
  EXPECT_EQ(data.value().size(), 100'000U);
  EXPECT_EQ(handed_out, 100'000U);
}

TEST(ReadAtMost, ReadsAShortSourceToItsEndAndPassesOnAFailure) {
  std::string source(40'000, 'y');
  std::size_t position = 0;
  Result<std::string> data = read_at_most(
      [&](char* buffer, std::size_t size) -> Result<std::size_t> {
        const std::size_t n = std::min({size, source.size() - position, std::size_t{7000}});
        std::copy_n(source.data() + position, n, buffer);
        position += n;
        return n;
      },
      1'000'000);
  ASSERT_TRUE(data);
  EXPECT_EQ(data.value(), source);

  Result<std::string> failed =
      read_at_most([](char*, std::size_t) -> Result<std::size_t> { return Error{"gone"}; }, 10);
  ASSERT_FALSE(failed);
  EXPECT_EQ(failed.error().message, "gone");
}

}  // namespace
}  // namespace host::detail
