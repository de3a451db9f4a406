// The binary form ("bplist00"): the header, the objects, a table of their offsets and a 32-byte
// trailer (5 unused bytes, the sort version, the width of an offset, the width of an object reference,
// the object count, the top object, the table's offset; the last three 8 bytes each, big-endian).
// Each object starts with a marker byte: its type in the high four bits, in the low four its size or,
// at 15, an integer object that follows with the count. Every offset, count and reference is checked
// against the bytes there are, so that no list can send the reader outside them.
#include "PlistReading.h"

#include <engine/base/Utf8.h>

#include <algorithm>
#include <bit>
#include <string>

namespace engine::plist {

namespace {

using Kind = PlistValue::Kind;

constexpr std::string_view kMagic = "bplist00";
constexpr std::uint64_t kTrailerSize = 32;

enum Type : std::uint8_t {
    kSingleton = 0x0,  // 8 false, 9 true
    kInteger = 0x1,    // 2^n bytes
    kReal = 0x2,       // 2^n bytes: 4 or 8
    kDate = 0x3,       // 3: an 8-byte real
    kData = 0x4,
    kAsciiString = 0x5,
    kUtf16String = 0x6,  // the count in 16-bit units
    kArray = 0xA,
    kDict = 0xD,  // the keys' references, then the values'
};

bool isHighSurrogate(char32_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}
bool isLowSurrogate(char32_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

class BinaryReader {
public:
    explicit BinaryReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::optional<PlistValue> read() {
        if (bytes_.size() < kMagic.size() + kTrailerSize ||
            !std::equal(kMagic.begin(), kMagic.end(), bytes_.begin()))
            return std::nullopt;
        const std::uint64_t trailer = bytes_.size() - kTrailerSize;
        offsetWidth_ = bytes_[trailer + 6];
        referenceWidth_ = bytes_[trailer + 7];
        objectCount_ = *number(trailer + 8, 8, bytes_.size());
        const std::uint64_t top = *number(trailer + 16, 8, bytes_.size());
        tableAt_ = *number(trailer + 24, 8, bytes_.size());
        // The objects lie between the header and the table, the table between them and the trailer.
        if (offsetWidth_ < 1 || offsetWidth_ > 8 || referenceWidth_ < 1 || referenceWidth_ > 8 ||
            tableAt_ <= kMagic.size() || tableAt_ > trailer ||
            objectCount_ > (trailer - tableAt_) / offsetWidth_)
            return std::nullopt;
        PlistValue root;
        if (!readObject(top, 1, root)) return std::nullopt;
        return root;
    }

private:
    // The big-endian unsigned number of `width` bytes (at most 8) at `at`, when they lie before `end`.
    std::optional<std::uint64_t> number(std::uint64_t at, std::uint64_t width, std::uint64_t end) const {
        if (at > end || width > end - at) return std::nullopt;
        std::uint64_t value = 0;
        for (std::uint64_t i = 0; i < width; ++i) value = value << 8 | bytes_[at + i];
        return value;
    }

    // Whether count units of `width` bytes each lie between `at` and the table.
    bool fits(std::uint64_t at, std::uint64_t count, std::uint64_t width) const {
        return at <= tableAt_ && count <= (tableAt_ - at) / width;
    }

    // The count in the marker's low bits, or in the integer object after it; `at` moves past it.
    std::optional<std::uint64_t> countAt(std::uint8_t size, std::uint64_t& at) const {
        if (size != 0xF) return size;
        if (at >= tableAt_) return std::nullopt;
        const std::uint8_t marker = bytes_[at++];
        if (marker >> 4 != kInteger || (marker & 0xF) > 3) return std::nullopt;
        const std::uint64_t width = std::uint64_t{1} << (marker & 0xF);
        const auto count = number(at, width, tableAt_);
        at += width;
        return count;
    }

    bool readObject(std::uint64_t reference, std::size_t depth, PlistValue& out) {
        // An array or dict that holds itself ends at the depth limit.
        if (reference >= objectCount_ || depth > kMaxDepth || !budget_.takeValue()) return false;
        const std::uint64_t offset =
            *number(tableAt_ + reference * offsetWidth_, offsetWidth_, bytes_.size());
        if (offset < kMagic.size() || offset >= tableAt_) return false;
        const std::uint8_t marker = bytes_[offset];
        const std::uint8_t size = marker & 0xF;
        std::uint64_t at = offset + 1;
        switch (marker >> 4) {
            case kSingleton:
                out.kind = Kind::Boolean;
                out.integer = size == 9 ? 1 : 0;
                return size == 8 || size == 9;
            case kInteger:
                out.kind = Kind::Integer;
                return size <= 4 && readInteger(at, std::uint64_t{1} << size, out.integer);
            case kReal:
                out.kind = Kind::Real;
                return (size == 2 || size == 3) && readReal(at, std::uint64_t{1} << size, out.real);
            case kDate:
                out.kind = Kind::Date;
                return size == 3 && fits(at, 1, 8);
            case kData: {
                out.kind = Kind::Data;
                const auto count = countAt(size, at);
                return count && fits(at, *count, 1);
            }
            case kAsciiString:
            case kUtf16String: {
                out.kind = Kind::String;
                const auto count = countAt(size, at);
                const std::uint64_t width = marker >> 4 == kAsciiString ? 1 : 2;
                if (!count || !fits(at, *count, width)) return false;
                out.text = textAt(at, *count, width);
                return budget_.takeText(out.text.size());
            }
            case kArray:
            case kDict: {
                const bool dict = marker >> 4 == kDict;
                out.kind = dict ? Kind::Dict : Kind::Array;
                const auto count = countAt(size, at);
                if (!count || !fits(at, *count, referenceWidth_ * (dict ? 2u : 1u))) return false;
                if (!readMembers(at, *count, dict, depth, out)) return false;
                if (dict) dropRepeatedKeys(out);
                return true;
            }
            default:
                return false;
        }
    }

    // Integers of 1, 2 and 4 bytes are unsigned, of 8 bytes signed, of 16 bytes signed and kept when
    // they fit in 8.
    bool readInteger(std::uint64_t at, std::uint64_t width, std::int64_t& out) const {
        if (!fits(at, 1, width)) return false;
        const std::uint64_t low =
            *number(at + (width > 8 ? width - 8 : 0), std::min<std::uint64_t>(width, 8), tableAt_);
        out = static_cast<std::int64_t>(low);
        if (width < 16) return true;
        const std::uint64_t high = *number(at, 8, tableAt_);
        return high == (out < 0 ? ~std::uint64_t{0} : 0);
    }

    bool readReal(std::uint64_t at, std::uint64_t width, double& out) const {
        if (!fits(at, 1, width)) return false;
        const std::uint64_t bits = *number(at, width, tableAt_);
        if (width == 4)
            out = std::bit_cast<float>(static_cast<std::uint32_t>(bits));
        else
            out = std::bit_cast<double>(bits);
        return true;
    }

    // ASCII (bytes beyond it taken as Latin-1) or UTF-16 text as UTF-8. A NUL ends the text, as it
    // would for the C strings that name frames and files; an unpaired surrogate becomes U+FFFD.
    std::string textAt(std::uint64_t at, std::uint64_t count, std::uint64_t width) const {
        std::string text;
        for (std::uint64_t i = 0; i < count; ++i) {
            char32_t c = static_cast<char32_t>(*number(at + i * width, width, tableAt_));
            if (c == 0) break;
            if (isHighSurrogate(c) && i + 1 < count) {
                const auto next = static_cast<char32_t>(*number(at + (i + 1) * width, width, tableAt_));
                if (isLowSurrogate(next)) {
                    c = 0x10000 + ((c - 0xD800) << 10) + (next - 0xDC00);
                    ++i;
                }
            }
            appendUtf8(text, isHighSurrogate(c) || isLowSurrogate(c) ? kReplacementCharacter : c);
        }
        return text;
    }

    bool readMembers(std::uint64_t at, std::uint64_t count, bool dict, std::size_t depth, PlistValue& out) {
        const auto referenceAt = [&](std::uint64_t i) {
            return *number(at + i * referenceWidth_, referenceWidth_, tableAt_);
        };
        for (std::uint64_t i = 0; i < count; ++i) {
            if (dict) {
                PlistValue key;
                if (!readObject(referenceAt(i), depth + 1, key) || key.kind != Kind::String) return false;
                out.keys.push_back(std::move(key.text));
            }
            PlistValue& item = out.items.emplace_back();
            if (!readObject(referenceAt(dict ? count + i : i), depth + 1, item)) return false;
        }
        return true;
    }

    std::span<const std::uint8_t> bytes_;
    std::uint64_t offsetWidth_ = 0;
    std::uint64_t referenceWidth_ = 0;
    std::uint64_t objectCount_ = 0;
    std::uint64_t tableAt_ = 0;
    Budget budget_;
};

}  // namespace

std::optional<PlistValue> readBinary(std::span<const std::uint8_t> bytes) {
    return BinaryReader(bytes).read();
}

}  // namespace engine::plist
