/*
 * Judges an address by its first letter and the positions of its last at sign and last dot.
 */
#include "feedback/EmailRule.h"

namespace quillamore {

bool isCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool isValidEmailAddress(std::string_view text) {
    if (text.empty() || !isCharacter(text.front())) return false;
    const std::size_t lastAt = text.rfind('@');
    const std::size_t lastDot = text.rfind('.');
    if (lastAt == std::string_view::npos || lastDot == std::string_view::npos) return false;
    return lastDot > lastAt && lastDot + 1 < text.size();
}

}  // namespace quillamore
