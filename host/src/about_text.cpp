#include "about_text.h"

namespace host::detail {

AboutText about_text(const AboutMetadata& about) {
  AboutText text{"About " + about.name.value_or(""), ""};
  std::string& body = text.body;
  if (about.name) body += "Name: " + *about.name + "\n";
  if (about.version) {
    body += "Version: " + *about.version;
    if (about.short_version) body += " (" + *about.short_version + ")";
    body += "\n";
  }
  if (!about.authors.empty()) {
    body += "Authors: ";
    for (std::size_t i = 0; i < about.authors.size(); ++i) {
      if (i > 0) body += ", ";
      body += about.authors[i];
    }
    body += "\n";
  }
  if (about.license) body += "License: " + *about.license + "\n";
  // With both set the line reads "Website: <label> <address>"; with only one set, that one is
  // shown alone.
  if (about.website_label && about.website) {
    body += "Website: " + *about.website_label + " " + *about.website + "\n";
  } else if (about.website_label || about.website) {
    body += "Website: " + about.website_label.value_or(about.website.value_or("")) + "\n";
  }
  if (about.comments) body += "\n" + *about.comments + "\n";
  if (about.copyright) body += "\n" + *about.copyright + "\n";
  return text;
}

}  // namespace host::detail
