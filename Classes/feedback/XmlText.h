#pragma once
// Typed text made safe to stand as XML 1.0 character data or an attribute value: the five special
// characters become their entity references, and whatever XML 1.0 cannot carry at all (control
// characters other than tab, line feed and carriage return, U+FFFE and U+FFFF, bytes that are not
// well-formed UTF-8) becomes U+FFFD, so the reader of a report sees that something was there.

#include <cstddef>
#include <string>
#include <string_view>

namespace quillamore {

std::string xmlEscaped(std::string_view text);

// The first maxCharacters code points of a UTF-8 text (a malformed byte counts as one).
std::string_view firstCharacters(std::string_view text, std::size_t maxCharacters);

}  // namespace quillamore
