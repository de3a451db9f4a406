#pragma once
// An owned, parsed property list (XML or binary) and typed reads of its nodes.

#include <plist/plist.h>

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class PlistDocument {
public:
    // Empty (root() null) when the bytes are not a property list.
    explicit PlistDocument(const std::vector<std::uint8_t>& bytes);
    ~PlistDocument();
    PlistDocument(const PlistDocument&) = delete;
    PlistDocument& operator=(const PlistDocument&) = delete;

    plist_t root() const { return root_; }

private:
    plist_t root_ = nullptr;
};

bool isDict(plist_t node);
// The member of a dictionary, or null.
plist_t member(plist_t dict, const char* key);
// Integers, reals, booleans and numeric strings.
std::optional<double> numberOf(plist_t node);
std::optional<std::string> stringOf(plist_t node);
// Booleans, numbers (non-zero) and the strings "true"/"false"/numbers.
std::optional<bool> boolOf(plist_t node);

// Calls f(key, value) for every member of a dictionary.
template <class F>
void forEachMember(plist_t dict, F&& f) {
    if (!isDict(dict)) return;
    plist_dict_iter it = nullptr;
    plist_dict_new_iter(dict, &it);
    for (;;) {
        char* key = nullptr;
        plist_t value = nullptr;
        plist_dict_next_item(dict, it, &key, &value);
        if (!key) break;
        const std::string name(key);
        std::free(key);
        f(name, value);
    }
    std::free(it);
}

}  // namespace engine
