#pragma once
// What the two property-list readers (XML and binary) share: the bounds of a tree, numbers written as
// text, and dictionaries whose keys repeat.

#include "PlistDocument.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace engine::plist {

// Frame lists and particle files are a few kilobytes; anything this large is not one.
inline constexpr std::size_t kMaxBytes = std::size_t{32} << 20;
// Containers within containers, the outermost counted (frame lists nest four deep).
inline constexpr std::size_t kMaxDepth = 64;

// What a tree has grown to while it is read. A binary list may name one object many times over, so
// its tree can outgrow the file without end: this bounds it.
class Budget {
public:
    bool takeValue() { return ++values_ <= kMaxValues; }
    bool takeText(std::size_t bytes) {
        text_ += bytes;
        return text_ <= kMaxTextBytes;
    }

private:
    // Some thousand frames in a list.
    static constexpr std::size_t kMaxValues = std::size_t{1} << 16;
    static constexpr std::size_t kMaxTextBytes = std::size_t{16} << 20;
    std::size_t values_ = 0;
    std::size_t text_ = 0;
};

// An optional sign and decimal digits within 64 bits; white space around is allowed.
std::optional<std::int64_t> integerFromText(std::string_view text);
// Decimal or scientific notation, "inf", "infinity" or "nan", with an optional sign; white space
// around is allowed. nullopt beyond the range of a double.
std::optional<double> realFromText(std::string_view text);

// A later member of a key replaces the earlier: the last of each key stays, the rest keep their order.
void dropRepeatedKeys(PlistValue& dict);

std::optional<PlistValue> readXml(std::span<const std::uint8_t> bytes);
// The bytes begin with "bplist".
std::optional<PlistValue> readBinary(std::span<const std::uint8_t> bytes);

}  // namespace engine::plist
