/*
 * Checks the desktop entry text that registers the program as handler for URL schemes, and the
 * helpers that prepare the program's path for the Exec line. exec_argument quotes and escapes a
 * path as that line requires. exec_program chooses between the program's own path and a launcher
 * path.
 */
#include "desktop_entry.h"

#include <gtest/gtest.h>

namespace host::detail {
namespace {

TEST(DesktopEntry, NamesTheProgramAsHandlerOfEveryScheme) {
  // The entry is hidden from menus and passes the link as %u. It lists one scheme-handler type per
  // scheme, each ending in a semicolon.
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
  // Letters, digits, slashes, dots, underscores and hyphens stay bare, while a blank or a single
  // quote forces double quotes.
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

TEST(ExecProgram, NamesTheLauncherOnlyForAPathThatNotEveryOpenerReads) {
  struct Case {
    const char* executable;
    const char* launcher;
    ExecProgram expected;
  };
  // Plain paths, and those with non-ASCII letters, commas, equals, plus or at signs, are used
  // directly. A blank, percent, bracket, single quote, tab or carriage return switches to the
  // launcher, unless the launcher path itself holds a blank.
  const Case cases[] = {
      {"/opt/vqn/vqn-app", "/home/me/.local/share/id/id", {"/opt/vqn/vqn-app", false}},
      {"/home/m\u00fcller/a.b,c=d+e@f/vqn-app",
       "/l/id",
       {"/home/m\u00fcller/a.b,c=d+e@f/vqn-app", false}},
      {"/home/me/My Apps/vqn-app", "/l/id", {"/l/id", true}},
      {"/opt/100%/vqn-app", "/l/id", {"/l/id", true}},
      {"/opt/[x]/vqn-app", "/l/id", {"/l/id", true}},
      {"/opt/it's/vqn-app", "/l/id", {"/l/id", true}},
      {"/opt/tab\t/vqn-app", "/l/id", {"/l/id", true}},
      {"/opt/cr\r/vqn-app", "/l/id", {"/l/id", true}},
      // A home folder with a blank leaves the quoted path, which GIO reads.
      {"/opt/100%/vqn app", "/home/John Smith/.local/share/id/id", {"/opt/100%/vqn app", false}},
  };
  for (const Case& c : cases) {
    const ExecProgram program = exec_program(c.executable, c.launcher);
    EXPECT_EQ(program.path, c.expected.path) << c.executable;
    EXPECT_EQ(program.through_launcher, c.expected.through_launcher) << c.executable;
  }
}

}  // namespace
}  // namespace host::detail
