/*
 * Tests update_notice. It returns nothing for a silent check, and otherwise an information message
 * with no owner window whose text names the running version. The cases show pre-release and build
 * identifiers joined by dots after '-' and '+', and shown in full.
 */
#include "update/update_notice.h"

#include <gtest/gtest.h>

namespace vqn_app_lib::update {
namespace {

// Version 0.1.0, with no pre-release or build identifiers.
const host::SemVer running_version{0, 1, 0, {}, {}};

TEST(UpdateNotice, SilentCheckHasNone) {
  EXPECT_FALSE(update_notice(running_version, false).has_value());
}

TEST(UpdateNotice, IsAnInformationOfNoWindowNamingTheVersion) {
  const auto notice = update_notice(running_version, true);
  ASSERT_TRUE(notice.has_value());
  EXPECT_EQ(notice->title, "Updates");
  EXPECT_EQ(notice->text,
            "Automatische Updates sind in diesem Build nicht eingerichtet. Version 0.1.0.");
  EXPECT_EQ(notice->kind, host::MessageKind::info);
  // No owner means the message is not attached to any window.
  EXPECT_FALSE(notice->owner.has_value());
}

TEST(UpdateNotice, ShowsPreReleaseAndBuildMetadataWhole) {
  const struct {
    host::SemVer version;
    const char* shown;
  } cases[] = {
      {{1, 2, 0, {"beta", "2"}, {}}, "1.2.0-beta.2"},
      {{1, 2, 0, {}, {"build", "7"}}, "1.2.0+build.7"},
      {{1, 2, 3, {"rc", "1"}, {"sha", "5114f85"}}, "1.2.3-rc.1+sha.5114f85"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(
        update_notice(c.version, true)->text,
        std::string("Automatische Updates sind in diesem Build nicht eingerichtet. Version ") +
            c.shown + ".");
  }
}

}  // namespace
}  // namespace vqn_app_lib::update
