/*
 * Chooses the binary or the XML reader by the first bytes and keeps the root value it yields. The
 * functions below query that tree and accept null, answering with null, false or nullopt, so that
 * lookups can be chained through absent members.
 */
#include "PlistDocument.h"

#include "PlistReading.h"

#include <algorithm>

namespace engine {

PlistDocument::PlistDocument(std::span<const std::uint8_t> bytes) {
    if (bytes.empty() || bytes.size() > plist::kMaxBytes) return;
    constexpr std::string_view kBinaryMagic = "bplist";
    // Compares the letters without the version digits; readBinary insists on "bplist00", so
    // another version is refused there instead of being tried as XML.
    const bool binary = bytes.size() >= kBinaryMagic.size() &&
                        std::equal(kBinaryMagic.begin(), kBinaryMagic.end(), bytes.begin());
    root_ = binary ? plist::readBinary(bytes) : plist::readXml(bytes);
}

bool isDict(const PlistValue* value) {
    return value && value->kind == PlistValue::Kind::Dict;
}

bool isArray(const PlistValue* value) {
    return value && value->kind == PlistValue::Kind::Array;
}

const PlistValue* member(const PlistValue* dict, std::string_view key) {
    if (!isDict(dict)) return nullptr;
    const auto it = std::find(dict->keys.begin(), dict->keys.end(), key);
    // keys and items run in parallel, so a key's position is also its value's.
    return it == dict->keys.end() ? nullptr : &dict->items[static_cast<std::size_t>(it - dict->keys.begin())];
}

std::optional<double> numberOf(const PlistValue* value) {
    if (!value) return std::nullopt;
    switch (value->kind) {
        case PlistValue::Kind::Real:
            return value->real;
        case PlistValue::Kind::Integer:
        case PlistValue::Kind::Boolean:
            return static_cast<double>(value->integer);
        case PlistValue::Kind::String:
            return plist::realFromText(value->text);
        default:
            return std::nullopt;
    }
}

std::optional<std::string> stringOf(const PlistValue* value) {
    if (!value || value->kind != PlistValue::Kind::String) return std::nullopt;
    return value->text;
}

std::optional<bool> boolOf(const PlistValue* value) {
    // Text other than these four words falls through and is tried as a number, where anything but
    // zero is true.
    if (const std::optional<std::string> text = stringOf(value)) {
        if (*text == "true" || *text == "YES") return true;
        if (*text == "false" || *text == "NO") return false;
    }
    if (const std::optional<double> number = numberOf(value)) return *number != 0;
    return std::nullopt;
}

}  // namespace engine
