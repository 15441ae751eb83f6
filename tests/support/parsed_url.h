// Test URLs, parsed; a text that does not parse fails the test.
#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "url/url.h"

inline url::Url parsed(std::string_view text) {
  auto url = url::Url::parse(text);
  if (!url) ADD_FAILURE() << "not a URL: " << text;
  return url.value_or(*url::Url::parse("about:blank"));
}
