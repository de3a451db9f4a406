/*
 * Decodes and encodes UTF-8 one character at a time, cuts text between characters and makes
 * control bytes visible. Malformed input yields kReplacementCharacter, and decoding can go on from
 * the next unread byte.
 */
#include <engine/base/Utf8.h>

#include <algorithm>
#include <cstdio>

namespace engine {

// Needs i < text.size(). Each call moves i forward by at least one byte, so a loop over malformed
// text still ends.
char32_t decodeUtf8(std::string_view text, std::size_t& i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    std::size_t length;
    char32_t c;
    if (lead < 0x80) {
        ++i;
        return lead;
    } else if (lead >= 0xC2 && lead < 0xE0) {
        length = 2;
        c = lead & 0x1F;
    } else if (lead >= 0xE0 && lead < 0xF0) {
        length = 3;
        c = lead & 0x0F;
    } else if (lead >= 0xF0 && lead < 0xF5) {
        length = 4;
        c = lead & 0x07;
    } else {
        // Stray continuation bytes and leads that can't start a valid sequence (0xC0, 0xC1, 0xF5
        // and up) cost one byte.
        ++i;
        return kReplacementCharacter;
    }
    // Each continuation byte adds six bits: E2 82 AC gives 2, then 0x82, then 0x20AC. A broken
    // sequence ends before the first byte that doesn't fit, so in E2 82 41 the 41 is decoded next.
    std::size_t k = 1;
    for (; k < length && i + k < text.size() && (byte(i + k) & 0xC0) == 0x80; ++k)
        c = (c << 6) | (byte(i + k) & 0x3F);
    if (k < length) {
        i += k;
        return kReplacementCharacter;
    }
    i += length;
    const bool overlong = (length == 3 && c < 0x800) || (length == 4 && c < 0x10000);
    const bool surrogate = c >= 0xD800 && c <= 0xDFFF;
    if (overlong || surrogate || c > 0x10FFFF) return kReplacementCharacter;
    return c;
}

void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::size_t prefixBetweenCharacters(std::string_view text, std::size_t maxBytes) {
    // If the limit falls inside a character, the cut moves back to its start: one ASCII byte plus
    // a three-byte character with maxBytes 3 gives 1.
    std::size_t cut = std::min(maxBytes, text.size());
    while (cut > 0 && cut < text.size() && continuesCharacter(text[cut])) --cut;
    return cut;
}

void appendShowingControls(std::string& out, std::string_view text, bool upperCaseHex) {
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            // Room for four characters, such as \x0A, and the terminating zero.
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, upperCaseHex ? "\\x%02X" : "\\x%02x", byte);
            out += escaped;
        } else {
            out += c;
        }
    }
}

}  // namespace engine
