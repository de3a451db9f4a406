/*
 * Turns a store value into a tagged string and back: a type letter, a colon, then the payload, so
 * that the number 1, the flag true and the text "1" stay distinct as "i:1", "b:1" and "s:1".
 */
#include "TypedValue.h"

#include <charconv>

namespace quillamore::jni {

std::string encodeTypedValue(const engine::KeyValueStore::Value& value) {
    if (const int* number = std::get_if<int>(&value)) return "i:" + std::to_string(*number);
    if (const bool* flag = std::get_if<bool>(&value)) return *flag ? "b:1" : "b:0";
    return "s:" + std::get<std::string>(value);
}

std::optional<engine::KeyValueStore::Value> decodeTypedValue(std::string_view text) {
    if (text.size() < 2 || text[1] != ':') return std::nullopt;
    const std::string_view rest = text.substr(2);
    switch (text[0]) {
        case 'i': {
            int number = 0;
            const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
            // from_chars stops at the first character that cannot continue the number, so "i:12x"
            // leaves end short of the text and is refused.
            if (error != std::errc() || end != rest.data() + rest.size() || rest.empty()) return std::nullopt;
            return number;
        }
        case 'b':
            if (rest == "0" || rest == "1") return rest == "1";
            return std::nullopt;
        case 's':
            // Taken as it stands: "s:" gives an empty text, and further colons belong to it.
            return std::string(rest);
        default:
            return std::nullopt;
    }
}

}  // namespace quillamore::jni
