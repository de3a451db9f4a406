// The feedback screen's address rule against the rule written out plainly: a leading ASCII letter,
// an at sign and a dot, the last dot after the last at sign and not the final character.
#include "feedback/EmailRule.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

bool plainRule(std::string_view text) {
    if (text.empty()) return false;
    const char first = text.front();
    if (!((first >= 'A' && first <= 'Z') || (first >= 'a' && first <= 'z'))) return false;
    const std::size_t at = text.rfind('@'), dot = text.rfind('.');
    if (at == std::string_view::npos || dot == std::string_view::npos) return false;
    return dot > at && dot + 1 < text.size();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (quillamore::isValidEmailAddress(text) != plainRule(text)) __builtin_trap();
    return 0;
}
