#include "PlistDocument.h"

#include <cstdlib>
#include <cstring>

namespace engine {

PlistDocument::PlistDocument(const std::vector<std::uint8_t>& bytes) {
    if (bytes.empty() || bytes.size() > UINT32_MAX) return;
    const char* data = reinterpret_cast<const char*>(bytes.data());
    const auto size = static_cast<std::uint32_t>(bytes.size());
    if (!plist_is_binary(data, size)) {
        plist_from_xml(data, size, &root_);
        return;
    }
    // A binary list may hold keys and strings with a NUL inside, on which libplist's key and string
    // reads abort the program. Written out as XML they end at the NUL, and read back they are safe.
    plist_t binary = nullptr;
    plist_from_bin(data, size, &binary);
    if (!binary) return;
    char* xml = nullptr;
    std::uint32_t length = 0;
    plist_to_xml(binary, &xml, &length);
    plist_free(binary);
    if (!xml) return;
    plist_from_xml(xml, length, &root_);
    plist_to_xml_free(xml);
}

PlistDocument::~PlistDocument() {
    if (root_) plist_free(root_);
}

bool isDict(plist_t node) {
    return node && plist_get_node_type(node) == PLIST_DICT;
}

plist_t member(plist_t dict, const char* key) {
    return isDict(dict) ? plist_dict_get_item(dict, key) : nullptr;
}

std::optional<double> numberOf(plist_t node) {
    if (!node) return std::nullopt;
    switch (plist_get_node_type(node)) {
        case PLIST_REAL: {
            double value = 0;
            plist_get_real_val(node, &value);
            return value;
        }
        case PLIST_UINT: {
            // Negative integers are stored in two's complement.
            std::uint64_t value = 0;
            plist_get_uint_val(node, &value);
            return static_cast<double>(static_cast<std::int64_t>(value));
        }
        case PLIST_BOOLEAN: {
            std::uint8_t value = 0;
            plist_get_bool_val(node, &value);
            return value ? 1.0 : 0.0;
        }
        case PLIST_STRING: {
            const std::optional<std::string> text = stringOf(node);
            if (!text || text->empty()) return std::nullopt;
            char* end = nullptr;
            const double value = std::strtod(text->c_str(), &end);
            if (end == text->c_str() || *end != '\0') return std::nullopt;
            return value;
        }
        default:
            return std::nullopt;
    }
}

std::optional<std::string> stringOf(plist_t node) {
    if (!node || plist_get_node_type(node) != PLIST_STRING) return std::nullopt;
    // Not plist_get_string_val: it aborts the program on a string with a NUL inside, which ends it here.
    std::uint64_t length = 0;
    const char* value = plist_get_string_ptr(node, &length);
    if (!value) return std::nullopt;
    return std::string(value, ::strnlen(value, length));
}

std::optional<bool> boolOf(plist_t node) {
    if (!node) return std::nullopt;
    if (plist_get_node_type(node) == PLIST_STRING) {
        const std::optional<std::string> text = stringOf(node);
        if (text == "true" || text == "YES") return true;
        if (text == "false" || text == "NO") return false;
    }
    if (const std::optional<double> number = numberOf(node)) return *number != 0;
    return std::nullopt;
}

}  // namespace engine
