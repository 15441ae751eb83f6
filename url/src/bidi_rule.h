// The bidi rule of RFC 5893 over a whole domain.
#pragma once

#include <string_view>

namespace url {

// True unless the domain is a bidi domain name (one of its labels holds a
// character of bidi class R, AL or AN) with a non-empty label that breaks
// one of the rule's six conditions. The domain is valid UTF-8 in Unicode
// form, labels separated by ".".
bool satisfies_bidi_rule(std::string_view domain);

}  // namespace url
