#include "about_text.h"

#include <gtest/gtest.h>

namespace host::detail {
namespace {

TEST(AboutText, ShowsOnlyTheFieldsThatAreSetInTheirOrder) {
  AboutMetadata about;
  about.name = "vQN";
  about.version = "0.1.0";
  about.website = "https://morvanti.de";
  about.website_label = "morvanti.de";
  about.comments = "Die App für deine vQN-Installationen.";
  about.copyright = "© 2026 morvanti GmbH";

  const AboutText text = about_text(about);

  EXPECT_EQ(text.title, "About vQN");
  EXPECT_EQ(text.body,
            "Name: vQN\n"
            "Version: 0.1.0\n"
            "Website: morvanti.de https://morvanti.de\n"
            "\nDie App für deine vQN-Installationen.\n"
            "\n© 2026 morvanti GmbH\n");
}

TEST(AboutText, WritesShortVersionAuthorsLicenseAndASingleWebsiteField) {
  struct Case {
    AboutMetadata about;
    std::string body;
  };
  AboutMetadata full;
  full.version = "1.2.0";
  full.short_version = "1.2";
  full.authors = {"Ada", "Grace"};
  full.license = "MIT";
  AboutMetadata label_only;
  label_only.website_label = "morvanti.de";
  AboutMetadata address_only;
  address_only.website = "https://morvanti.de";
  // Version and short version share one line, with the short one in parentheses. Authors are
  // joined with a comma and a blank. A website with only a label or only an address prints what it
  // has, and empty metadata gives an empty body.
  const Case cases[] = {
      {full, "Version: 1.2.0 (1.2)\nAuthors: Ada, Grace\nLicense: MIT\n"},
      {label_only, "Website: morvanti.de\n"},
      {address_only, "Website: https://morvanti.de\n"},
      {AboutMetadata{}, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(about_text(c.about).body, c.body);
}

}  // namespace
}  // namespace host::detail
