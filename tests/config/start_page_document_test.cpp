// The start page's document as the behaviour and the policy rely on it.
#include <gtest/gtest.h>

#include <regex>

#include "pack-assets/inline_scripts.h"
#include "source_files.h"

namespace {

class StartPageDocument : public testing::Test {
 protected:
  const std::string html = config_tests::read_text(config_tests::source_path("ui/index.html"));

  [[nodiscard]] std::size_t count(std::string_view text) const {
    std::size_t found = 0;
    // Each search resumes one character after the last match, so overlapping matches count too:
    // "aa" occurs twice in "aaa".
    for (auto at = html.find(text); at != std::string::npos; at = html.find(text, at + 1)) {
      ++found;
    }
    return found;
  }

  // The start tag of the element with this id.
  [[nodiscard]] std::string start_tag(const std::string& id) const {
    // Only the first id="…" is used; the tag runs back to the nearest '<' before it and on to the
    // first '>' after it, and a missing id gives an empty string.
    const auto at = html.find("id=\"" + id + "\"");
    if (at == std::string::npos) {
      return "";
    }
    const auto open = html.rfind('<', at);
    return html.substr(open, html.find('>', at) - open + 1);
  }
};

TEST_F(StartPageDocument, HasEachIdOnExactlyOneElement) {
  for (const char* id : {"confirm", "confirm-title", "confirm-host", "confirm-yes", "confirm-no",
                         "list-title", "installations", "standard-hint", "empty", "add-title",
                         "scan", "add", "address", "error", "scanner", "scan-cancel", "version"}) {
    // Only the exact text id="…" counts, so an id written with single quotes or with blanks around
    // = would be counted as missing.
    EXPECT_EQ(count("id=\"" + std::string(id) + "\""), 1U) << id;
  }
}

TEST_F(StartPageDocument, StartsWithOnlyTheListAndTheFormShown) {
  for (const char* id : {"confirm", "standard-hint", "empty", "scan", "error", "scanner"}) {
    // An empty start tag fails this check but passes the next loop, so a missing id there is left
    // to the test above.
    EXPECT_NE(start_tag(id).find(" hidden"), std::string::npos) << start_tag(id);
  }
  for (const char* id : {"installations", "add", "address", "version"}) {
    EXPECT_EQ(start_tag(id).find(" hidden"), std::string::npos) << start_tag(id);
  }
}

TEST_F(StartPageDocument, HoldsTheGermanTexts) {
  // Each text must occur exactly once, so its wording, the markup around it and entities such as
  // &amp; must match the file as written.
  for (const char* text : {
           "<html lang=\"de\">",
           "<title>vQN</title>",
           "<h1>vQN</h1>",
           "App mit <span id=\"confirm-host\"></span> verbinden?</h2>",
           ">Du wirst dort mit dem Konto angemeldet, mit dem der Code erzeugt wurde. Verbinde nur, "
           "wenn du das "
           "gerade selbst angestoßen hast.</p>",
           ">Deine Installationen</h2>",
           ">Mit dem Stern wählst du, welche Installation beim Start öffnet. Ohne Stern öffnet die "
           "zuletzt "
           "benutzte.</p>",
           ">Noch keine Installation. Verbinde die App mit dem QR-Code aus vQN.</p>",
           ">Installation hinzufügen</h2>",
           ">Im Browser unter Einstellungen \u203a Sicherheit \u203a Geräte &amp; Sitzungen \u203a "
           "App "
           "verbinden.</p>",
           ">QR-Code scannen</button>",
           ">Adresse oder Link aus vQN</label>",
           "placeholder=\"vqn.morvanti.de\"",
           ">Halte die Kamera auf den QR-Code in vQN.</p>",
           "<p><strong>vQN</strong> von morvanti GmbH \u00b7 <span id=\"version\"></span></p>",
           "<p>Die App speichert kein Passwort. Jede Verbindung steht in vQN unter Geräte &amp; "
           "Sitzungen und lässt "
           "sich dort beenden.</p>",
       }) {
    EXPECT_EQ(count(text), 1U) << text;
  }
  EXPECT_EQ(count(">Verbinden</button>"), 2U);  // confirming a link and submitting the form
  EXPECT_EQ(count(">Abbrechen</button>"), 2U);  // the confirmation and the scanner
}

// The policy admits scripts and styles from the page's own files only.
TEST_F(StartPageDocument, HasNoInlineScriptOrStyle) {
  EXPECT_TRUE(tools::inline_scripts(html).empty());
  // One occurrence of <script, and that one the module tag loading app.js, leaves no room for any
  // other script element, inline or not.
  EXPECT_EQ(count("<script"), 1U);
  EXPECT_EQ(count("<script type=\"module\" src=\"app.js\"></script>"), 1U);
  EXPECT_EQ(count("<link rel=\"stylesheet\" href=\"app.css\">"), 1U);
  EXPECT_EQ(count("<style"), 0U);
  EXPECT_EQ(count(" style="), 0U);
  // The pattern asks for whitespace, then on and letters, then optional blanks and =, ignoring
  // case, so both onclick= and ONLOAD = are found.
  EXPECT_FALSE(std::regex_search(
      html, std::regex(R"(\son[a-z]+\s*=)", std::regex::icase)));  // no handler attributes
}

}  // namespace
