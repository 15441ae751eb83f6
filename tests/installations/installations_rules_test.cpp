/*
 * Checks the in-memory operations of Installations, starting each time from the three-entry value
 * three. remember normalises an address, puts it at the front of list and makes it last; it
 * returns the normalised text, or nullopt and no change for text it refuses. add_unique appends a
 * new normalised address and leaves last alone. forget removes one exact text from list, last and
 * standard. set_standard keeps a text only if it stands in list exactly, and otherwise clears
 * standard.
 */
#include <gtest/gtest.h>

#include "installations/installations.h"
#include "installations_printer.h"

namespace vqn_app_lib::installations {
namespace {

// last is the first entry and standard is the third, so moving entries and forgetting them both
// show up.
const Installations three{{"https://a.example", "https://b.example/app", "https://c.example"},
                          "https://a.example",
                          "https://c.example"};

TEST(InstallationsRemember, MovesTheNormalisedAddressToTheFrontAndMakesItLast) {
  Installations value = three;
  EXPECT_EQ(value.remember(" https://B.example:443/app/?x=1 "), "https://b.example/app");
  EXPECT_EQ(value,
            (Installations{{"https://b.example/app", "https://a.example", "https://c.example"},
                           "https://b.example/app",
                           "https://c.example"}));

  const Installations before = value;
  // An uppercase scheme and doubled trailing slashes normalise to the same text. It is already
  // first and already last, so the value stays equal.
  EXPECT_EQ(value.remember("HTTPS://b.example/app//"), "https://b.example/app");
  EXPECT_EQ(value, before) << "the first and last installation remembered again changes nothing";
}

TEST(InstallationsRemember, LeavesEverythingAsItWasForTextThatIsNoInstallationAddress) {
  for (const char* text : {"ftp://a.example", "plain words", ""}) {
    Installations value = three;
    EXPECT_EQ(value.remember(text), std::nullopt) << text;
    EXPECT_EQ(value, three) << text;
  }
}

TEST(InstallationsRemember, RemovesOnlyTheExactNormalisedFormOfAnInstallation) {
  Installations value{{"https://a.example/", "https://b.example", "https://a.example"}, {}, {}};
  value.remember("https://a.example");
  EXPECT_EQ(value.list, (std::vector<std::string>{"https://a.example", "https://a.example/",
                                                  "https://b.example"}));

  value.forget("https://a.example");
  EXPECT_EQ(value.list, (std::vector<std::string>{"https://a.example/", "https://b.example"}));
}

TEST(InstallationsAddUnique, AppendsANewNormalisedAddressWithoutMakingItLast) {
  Installations value = three;
  // The trailing slash of "tenant/" is dropped before appending. last still names the first entry.
  value.add_unique("https://d.example/tenant/");
  EXPECT_EQ(value.list.back(), "https://d.example/tenant");
  EXPECT_EQ(value.last, "https://a.example");

  const Installations before = value;
  // An entry already present, whether given exactly or only after normalising, and text that is
  // refused ("null/x", plain words) all leave the value unchanged.
  for (const char* text :
       {"https://b.example/app", "https://B.example/app/", "null/x", "no address"}) {
    value.add_unique(text);
    EXPECT_EQ(value, before) << text;
  }
}

TEST(InstallationsForget, RemovesTheExactTextFromAllThreeFields) {
  struct Case {
    const char* text;
    Installations expected;
  };
  // Forgetting the first entry also clears last, and forgetting the third clears standard. The
  // trailing-slash form matches nothing, so it changes nothing.
  const Case cases[] = {
      {"https://a.example",
       {{"https://b.example/app", "https://c.example"}, {}, "https://c.example"}},
      {"https://c.example",
       {{"https://a.example", "https://b.example/app"}, "https://a.example", {}}},
      {"https://a.example/", three},
      {"https://nowhere.example", three},
  };
  for (const auto& c : cases) {
    Installations value = three;
    value.forget(c.text);
    EXPECT_EQ(value, c.expected) << c.text;
  }

  // last and standard are cleared even when the text is not in list.
  Installations unlisted{{"https://a.example"}, "https://gone.example", "https://gone.example"};
  unlisted.forget("https://gone.example");
  EXPECT_EQ(unlisted, (Installations{{"https://a.example"}, {}, {}}));
}

TEST(InstallationsSetStandard, StarsOnlyAListedText) {
  struct Case {
    std::optional<std::string_view> text;
    std::optional<std::string> expected;
  };
  // No normalising happens here, so a trailing slash makes the text unlisted and clears standard.
  // nullopt clears it too. list and last are never touched.
  const Case cases[] = {
      {"https://b.example/app", "https://b.example/app"},
      {"https://b.example/app/", std::nullopt},
      {"https://unknown.example", std::nullopt},
      {std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    Installations value = three;
    value.set_standard(c.text);
    EXPECT_EQ(value.standard, c.expected) << c.text.value_or("(none)");
    EXPECT_EQ(value.list, three.list);
    EXPECT_EQ(value.last, three.last);
  }
}

}  // namespace
}  // namespace vqn_app_lib::installations
