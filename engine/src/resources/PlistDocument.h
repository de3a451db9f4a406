#pragma once
// A property list (XML or binary "bplist00") read into a small tree of our own, and typed reads of its
// values. Reading is bounded: a list that nests too deep or would grow too large is refused whole.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct PlistValue {
    // Dates and data keep their kind alone: nothing read from these files uses their contents.
    enum class Kind : std::uint8_t { String, Integer, Real, Boolean, Date, Data, Array, Dict };

    Kind kind = Kind::String;
    std::int64_t integer = 0;       // Integer; Boolean as 0 or 1
    double real = 0;                // Real
    std::string text;               // String (UTF-8)
    std::vector<PlistValue> items;  // Array items; Dict values, in the order written
    std::vector<std::string> keys;  // Dict keys, one for each item, none repeated
};

class PlistDocument {
public:
    // Empty (root() null) when the bytes are not a property list within the bounds.
    explicit PlistDocument(std::span<const std::uint8_t> bytes);

    const PlistValue* root() const { return root_ ? &*root_ : nullptr; }

private:
    std::optional<PlistValue> root_;
};

bool isDict(const PlistValue* value);
bool isArray(const PlistValue* value);
// The member of a dictionary, or null.
const PlistValue* member(const PlistValue* dict, std::string_view key);
// Integers, reals, booleans and numeric strings.
std::optional<double> numberOf(const PlistValue* value);
std::optional<std::string> stringOf(const PlistValue* value);
// Booleans, numbers (non-zero) and the strings "true"/"false"/"YES"/"NO"/numbers.
std::optional<bool> boolOf(const PlistValue* value);

// Calls f(key, value) for every member of a dictionary, in the order written.
template <class F>
void forEachMember(const PlistValue* dict, F&& f) {
    if (!isDict(dict)) return;
    for (std::size_t i = 0; i < dict->keys.size(); ++i) f(dict->keys[i], &dict->items[i]);
}

}  // namespace engine
