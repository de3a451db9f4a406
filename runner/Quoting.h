#pragma once
// Text from the user quoted in an error message: at most a few dozen bytes of it (cut between whole
// UTF-8 characters), control bytes shown as \xNN, so a stray megabyte or a binary file cannot flood
// or garble the terminal.

#include <string>
#include <string_view>

namespace quillamore::runner {

inline constexpr std::size_t kQuotedBytes = 40;

// 'text', or 'the first bytes…' (N bytes) when it is longer than kQuotedBytes.
std::string quotedExcerpt(std::string_view text);

}  // namespace quillamore::runner
