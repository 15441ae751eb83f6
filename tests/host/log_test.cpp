// The log domain of this file: the helpers write under their caller's domain.
#define G_LOG_DOMAIN "log-test"

#include "host/log.h"

#include <glib.h>
#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

namespace {

struct Record {
  std::string domain;
  GLogLevelFlags level;
  std::string message;
  bool operator==(const Record&) const = default;
};

std::vector<Record>& records() {
  static std::vector<Record> written;
  return written;
}

GLogWriterOutput record(GLogLevelFlags level, const GLogField* fields, gsize count, gpointer) {
  Record written{.domain = "", .level = level, .message = ""};
  for (gsize i = 0; i < count; ++i) {
    const std::string key = fields[i].key;
    if (key == "GLIB_DOMAIN") written.domain = static_cast<const char*>(fields[i].value);
    if (key == "MESSAGE") written.message = static_cast<const char*>(fields[i].value);
  }
  records().push_back(written);
  return G_LOG_WRITER_HANDLED;
}

class Log : public testing::Test {
 protected:
  void SetUp() override {
    static std::once_flag once;
    std::call_once(once, [] { g_log_set_writer_func(record, nullptr, nullptr); });
    records().clear();
  }
};

TEST_F(Log, ADroppedFailureReachesTheDebugTraceWithItsReason) {
  host::drop_failure(host::Status(host::Error{"the window is gone"}), "nobody waits for it");
  host::drop_failure(host::Result<int>(host::Error{"no number"}), "zero will do");
  EXPECT_EQ(
      records(),
      (std::vector<Record>{
          {"log-test", G_LOG_LEVEL_DEBUG, "dropped: the window is gone (nobody waits for it)"},
          {"log-test", G_LOG_LEVEL_DEBUG, "dropped: no number (zero will do)"}}));
}

TEST_F(Log, ASuccessLeavesNoTrace) {
  host::drop_failure(host::Status(), "nothing failed");
  host::drop_failure(host::Result<int>(7), "nothing failed");
  EXPECT_EQ(records(), std::vector<Record>{});
}

TEST_F(Log, WarningsAndDebugLinesGoUnderTheCallersDomain) {
  host::log_warning("a callback failed");
  host::log_debug("a step");
  EXPECT_EQ(records(), (std::vector<Record>{{"log-test", G_LOG_LEVEL_WARNING, "a callback failed"},
                                            {"log-test", G_LOG_LEVEL_DEBUG, "a step"}}));
}

}  // namespace
