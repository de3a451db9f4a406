#include "Quoting.h"

#include <cstdio>

namespace quillamore::runner {
namespace {

bool continuesCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

}  // namespace

std::string quotedExcerpt(std::string_view text) {
    std::size_t shown = text.size();
    if (shown > kQuotedBytes) {
        shown = kQuotedBytes;
        while (shown > 0 && continuesCharacter(text[shown])) --shown;
    }
    std::string out(1, '\'');
    for (const char c : text.substr(0, shown)) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            out += escaped;
        } else {
            out += c;
        }
    }
    if (shown == text.size()) return out + '\'';
    return out + "\xE2\x80\xA6' (" + std::to_string(text.size()) + " bytes)";
}

}  // namespace quillamore::runner
