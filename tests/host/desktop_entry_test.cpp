#include "desktop_entry.h"

#include <gtest/gtest.h>

namespace host::detail {
namespace {

TEST(DesktopEntry, NamesTheProgramAsHandlerOfEveryScheme) {
  EXPECT_EQ(desktop_entry("vQN", "/opt/vqn/vqn-app", {"vqn", "vqn-test"}),
            "[Desktop Entry]\n"
            "Type=Application\n"
            "Name=vQN\n"
            "Exec=/opt/vqn/vqn-app %u\n"
            "Terminal=false\n"
            "NoDisplay=true\n"
            "MimeType=x-scheme-handler/vqn;x-scheme-handler/vqn-test;\n");
}

TEST(ExecArgument, QuotesOnlyWhenAReservedCharacterIsThere) {
  const std::pair<const char*, const char*> cases[] = {
      {"/opt/vqn/vqn-app", "/opt/vqn/vqn-app"},
      {"/home/a.b/bin/vqn_app-1.0", "/home/a.b/bin/vqn_app-1.0"},
      {"/home/me/My Apps/vqn-app", "\"/home/me/My Apps/vqn-app\""},
      {"/opt/it's/vqn-app", "\"/opt/it's/vqn-app\""},
      // Inside quotes " ` $ \ get a backslash; the value escape then doubles each backslash.
      {"/opt/$HOME/vqn-app", "\"/opt/\\\\$HOME/vqn-app\""},
      {"/opt/a\"b/vqn-app", "\"/opt/a\\\\\"b/vqn-app\""},
      {"/opt/a\\b/vqn-app", "\"/opt/a\\\\\\\\b/vqn-app\""},
      // A percent sign would read as a field code.
      {"/opt/100%/vqn-app", "/opt/100%%/vqn-app"},
  };
  for (const auto& [path, argument] : cases) EXPECT_EQ(exec_argument(path), argument) << path;
}

}  // namespace
}  // namespace host::detail
