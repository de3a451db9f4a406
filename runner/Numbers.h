#pragma once
// Numbers read from the command line and from scripts: all of the text, in range, or nothing.

#include <charconv>
#include <string_view>
#include <system_error>

namespace quillamore::runner {

template <class Number>
bool parseNumber(std::string_view text, Number& out) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size();
}

}  // namespace quillamore::runner
