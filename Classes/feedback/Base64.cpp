/*
 * Turns bytes into Base64 text, three bytes to four characters, padding a short last group.
 */
#include "feedback/Base64.h"

namespace quillamore {

std::string base64_encode(const unsigned char* bytes, std::size_t length) {
    static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    text.reserve(base64Length(length));
    std::size_t i = 0;
    for (; i + 3 <= length; i += 3) {
        const unsigned group = (bytes[i] << 16) | (bytes[i + 1] << 8) | bytes[i + 2];
        text += kAlphabet[(group >> 18) & 63];
        text += kAlphabet[(group >> 12) & 63];
        text += kAlphabet[(group >> 6) & 63];
        text += kAlphabet[group & 63];
    }
    const std::size_t rest = length - i;
    if (rest == 0) return text;
    // Absent bytes count as zero bits. The single byte 0x4D gives indexes 19 and 16, hence "TQ==";
    // 0x4D 0x61 gives "TWE=".
    const unsigned group = (bytes[i] << 16) | (rest == 2 ? bytes[i + 1] << 8 : 0);
    text += kAlphabet[(group >> 18) & 63];
    text += kAlphabet[(group >> 12) & 63];
    text += rest == 2 ? kAlphabet[(group >> 6) & 63] : '=';
    text += '=';
    return text;
}

}  // namespace quillamore
