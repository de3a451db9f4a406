#include "PlistDocument.h"

#include <cstdlib>

namespace engine {

PlistDocument::PlistDocument(const std::vector<std::uint8_t>& bytes) {
    if (bytes.empty() || bytes.size() > UINT32_MAX) return;
    plist_from_memory(reinterpret_cast<const char*>(bytes.data()), static_cast<std::uint32_t>(bytes.size()),
                      &root_);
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
    char* value = nullptr;
    plist_get_string_val(node, &value);
    if (!value) return std::nullopt;
    std::string text(value);
    std::free(value);
    return text;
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
