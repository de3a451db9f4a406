/*
 * Converts text between Java's UTF-16 and the engine's UTF-8 by way of code points. Reading joins
 * surrogate pairs before encoding, and writing splits code points above 0xFFFF into pairs.
 */
#include "JniStrings.h"

#include "JavaVm.h"

#include <engine/base/Utf8.h>

#include <vector>

namespace quillamore::jni {
namespace {

using engine::appendUtf8;
using engine::decodeUtf8;
constexpr char32_t kReplacement = engine::kReplacementCharacter;

void appendUtf16(std::vector<jchar>& out, char32_t c) {
    if (c < 0x10000) {
        out.push_back(static_cast<jchar>(c));
    } else {
        // U+1F600 leaves 0xF600 here; its upper bits 0x3D give 0xD83D and its low ten bits 0x200
        // give 0xDE00.
        c -= 0x10000;
        out.push_back(static_cast<jchar>(0xD800 | (c >> 10)));
        out.push_back(static_cast<jchar>(0xDC00 | (c & 0x3FF)));
    }
}

}  // namespace

std::string toUtf8(JNIEnv* env, jstring text) {
    if (!text) return {};
    const jsize length = env->GetStringLength(text);
    std::vector<jchar> units(static_cast<std::size_t>(length));
    if (length > 0) env->GetStringRegion(text, 0, length, units.data());
    std::string out;
    out.reserve(units.size());
    for (std::size_t i = 0; i < units.size(); ++i) {
        const char32_t unit = units[i];
        // The bounds test precedes the look at the next unit, so a high surrogate at the very end
        // is not read past.
        if (unit >= 0xD800 && unit < 0xDC00 && i + 1 < units.size() && units[i + 1] >= 0xDC00 &&
            units[i + 1] < 0xE000) {
            appendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (units[i + 1] - 0xDC00));
            // The pair used two units, so the low half is stepped over.
            ++i;
        } else if (unit >= 0xD800 && unit < 0xE000) {
            appendUtf8(out, kReplacement);
        } else {
            appendUtf8(out, unit);
        }
    }
    return out;
}

jstring newJavaString(JNIEnv* env, std::string_view utf8) {
    std::vector<jchar> units;
    // Enough room: no code point needs more UTF-16 units than UTF-8 bytes (an emoji takes 2
    // against 4).
    units.reserve(utf8.size());
    // decodeUtf8 moves i past what it read, which is what ends the loop.
    for (std::size_t i = 0; i < utf8.size();) appendUtf16(units, decodeUtf8(utf8, i));
    static const jchar kNothing = 0;  // NewString wants a valid pointer even for no characters
    jstring text = env->NewString(units.empty() ? &kNothing : units.data(), static_cast<jsize>(units.size()));
    if (!text) clearException(env);
    return text;
}

}  // namespace quillamore::jni
