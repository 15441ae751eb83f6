// Percent-encode sets, percent-encoding and percent-decoding.
#pragma once

#include <string>
#include <string_view>

#include "url/url.h"

namespace url {

// Each set contains the one before it in the URL Standard's chain, except
// that the fragment set and the query set both build on the C0 control set.
enum class EncodeSet {
  c0_control,
  fragment,
  query,
  special_query,
  path,
  userinfo,
  component,
  form_urlencoded,
};

// Every byte of a non-ASCII code point is in every set, so encoding valid
// UTF-8 byte by byte is the UTF-8 percent-encoding of its code points.
bool in_encode_set(unsigned char byte, EncodeSet set);

void append_percent_encoded(std::string& output, unsigned char byte, EncodeSet set);
void append_percent_encoded(std::string& output, std::string_view bytes, EncodeSet set);

}  // namespace url
