/*
 * Turns numeric text into numbers and removes repeated keys from a dictionary. Both number readers
 * go through one template, which trims white space and then requires std::from_chars to consume
 * all that is left, so "12px" gives nullopt rather than 12. Repeated keys are found through a
 * sorted list of indices, which leaves the dictionary in written order until the surviving keys
 * and items are moved down together.
 */
#include "PlistReading.h"

#include <algorithm>
#include <charconv>
#include <numeric>
#include <vector>

namespace engine::plist {

namespace {

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n";
    const auto first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

// The whole of text as a T, or nullopt (from_chars takes no "+").
template <class T>
std::optional<T> wholeNumber(std::string_view text) {
    text = trimmed(text);
    // "+-5" keeps its plus and so fails, instead of passing as -5.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

std::optional<std::int64_t> integerFromText(std::string_view text) {
    return wholeNumber<std::int64_t>(text);
}

std::optional<double> realFromText(std::string_view text) {
    return wholeNumber<double>(text);
}

void dropRepeatedKeys(PlistValue& dict) {
    const std::size_t count = dict.keys.size();
    if (count < 2) return;
    // Sorted by key, equal keys in the order written: all but the last of each run go.
    std::vector<std::size_t> order(count);
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return dict.keys[a] < dict.keys[b]; });
    std::vector<bool> dropped(count, false);
    bool any = false;
    // Keys a, b, a sort to the indices 0, 2, 1; 0 and 2 match, so 0 is dropped and b, a remain.
    for (std::size_t i = 0; i + 1 < count; ++i)
        if (dict.keys[order[i]] == dict.keys[order[i + 1]]) dropped[order[i]] = any = true;
    if (!any) return;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (dropped[i]) continue;
        // Skips moving an element onto itself, which could lose its contents.
        if (kept != i) {
            dict.keys[kept] = std::move(dict.keys[i]);
            dict.items[kept] = std::move(dict.items[i]);
        }
        ++kept;
    }
    dict.keys.resize(kept);
    dict.items.resize(kept, PlistValue{});
}

}  // namespace engine::plist
