/*
 * Checks decide_frame_navigation over a table of targets, once without and once with a click. Web,
 * blob, data and about addresses may load in the frame. The program's own vqn, app and ipc schemes
 * are refused and never handed out, in any letter case. mailto, tel and resource are refused too,
 * and reach the open callback only when clicked.
 */
#include "lib/shell_rules/navigation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "parsed_url.h"

namespace vqn_app_lib::shell_rules {
namespace {

TEST(FrameNavigationTest, WebAddressesLoadAndOnlyClickedForeignOnesReachTheSystem) {
  const struct {
    const char* target;
    bool allowed;
    bool opened_when_clicked;
  } cases[] = {
      {"https://elsewhere.example/tenant/handover", true, false},
      {"http://a.example/app", true, false},
      {"about:srcdoc", true, false},
      {"blob:https://a.example/0c3b9a52", true, false},
      {"data:text/html,hello", true, false},
      {"mailto:someone@example.com", false, true},
      {"tel:+49301234", false, true},
      {"resource:///org/example/file", false, true},
      {"vqn://switch", false, false},
      {"VQN://pair?code=1", false, false},
      {"app://localhost/index.html", false, false},
      {"ipc://localhost/installations", false, false},
  };
  // Running every case both ways shows that a click never changes whether the frame may load, only
  // whether the system is asked.
  for (const bool clicked : {false, true}) {
    for (const auto& c : cases) {
      std::vector<std::string> opened;
      const bool allowed = decide_frame_navigation(
          parsed(c.target), clicked,
          [&](const url::Url& address) { opened.push_back(address.href()); });
      EXPECT_EQ(allowed, c.allowed) << c.target;
      EXPECT_EQ(opened, clicked && c.opened_when_clicked
                            ? std::vector<std::string>{parsed(c.target).href()}
                            : std::vector<std::string>{})
          << c.target << " clicked " << clicked;
    }
  }
}

}  // namespace
}  // namespace vqn_app_lib::shell_rules
