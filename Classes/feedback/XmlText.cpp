/*
 * Escapes text by alternating two steps: a run of plain bytes is appended whole, then one other
 * character is decoded and written as an entity, as itself or as the replacement character.
 * Cutting uses the same decoder, so both agree on what one character is.
 */
#include "feedback/XmlText.h"

#include <engine/base/Utf8.h>

namespace quillamore {
namespace {

bool isXmlCharacter(char32_t c) {
    if (c == 0x9 || c == 0xA || c == 0xD) return true;
    if (c < 0x20) return false;
    return c != 0xFFFE && c != 0xFFFF;
}

// Bytes that stand for themselves: printable ASCII but the five specials, and tab, line feed, return.
bool isPlainByte(unsigned char c) {
    if (c == '&' || c == '<' || c == '>' || c == '"' || c == '\'') return false;
    return (c >= 0x20 && c < 0x80) || c == 0x9 || c == 0xA || c == 0xD;
}

}  // namespace

std::string xmlEscaped(std::string_view text) {
    std::string out;
    // A minimum: entities make the result longer, as an ampersand grows from one byte to five.
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        // Long runs of plain text (a Base64 picture) go across whole.
        std::size_t plain = i;
        while (plain < text.size() && isPlainByte(static_cast<unsigned char>(text[plain]))) ++plain;
        out.append(text.substr(i, plain - i));
        i = plain;
        if (i == text.size()) break;
        // Moves i past the character it reads; the loop relies on that to advance.
        const char32_t c = engine::decodeUtf8(text, i);
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\'':
                out += "&apos;";
                break;
            default:
                engine::appendUtf8(out, isXmlCharacter(c) ? c : engine::kReplacementCharacter);
        }
    }
    return out;
}

// Returns a view into text, which must stay alive. With a limit of 1, a two-byte letter at the
// start moves end to 2 and comes back whole; a text within the limit comes back unchanged.
std::string_view firstCharacters(std::string_view text, std::size_t maxCharacters) {
    std::size_t end = 0;
    for (std::size_t count = 0; count < maxCharacters && end < text.size(); ++count)
        engine::decodeUtf8(text, end);
    return text.substr(0, end);
}

}  // namespace quillamore
