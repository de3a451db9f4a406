#pragma once
// UTF-8 one code point at a time, for code that must turn any bytes into well-formed text.

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// One code point from text[i] (i < text.size()), advancing i past it. A malformed sequence (a stray
// or truncated one, an overlong form, a surrogate, past U+10FFFF) gives kReplacementCharacter and
// advances past what was read of it.
char32_t decodeUtf8(std::string_view text, std::size_t& i);
void appendUtf8(std::string& out, char32_t c);

// Whether the byte continues a character begun before it.
inline bool continuesCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}
// The length of text's longest prefix of at most maxBytes that ends between characters.
std::size_t prefixBetweenCharacters(std::string_view text, std::size_t maxBytes);
// Appends text with every control byte (below 0x20, and 0x7F) written as \xNN, so that text quoted
// into one line of a log or a message stays one line.
void appendShowingControls(std::string& out, std::string_view text, bool upperCaseHex);

}  // namespace engine
