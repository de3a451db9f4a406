/*
 * Turns the bytes of a property list into frame descriptions, and judges those descriptions in a
 * separate step. readFrameList parses the document, settles the format number, then hands each
 * member of "frames" to the reader for its layout: plain numbers for format 0, geometry strings
 * for formats 1 to 3. One unreadable frame discards the whole result. frameFault later compares a
 * single description with the sheet's size, so numbers that are negative, huge or not finite get
 * through the first step and are refused only in the second.
 */
#include "FrameListReader.h"

#include "GeometryStrings.h"
#include "PlistDocument.h"
#include "PngHeader.h"

#include <cmath>
#include <cstdio>
#include <optional>

namespace engine {

namespace {

// Gives nullopt both for an absent key and for a value that is no number. Text goes through
// numberOf too, so a number written as a string is accepted.
std::optional<float> floatMember(const PlistValue* dict, const char* key) {
    const auto value = numberOf(member(dict, key));
    if (!value) return std::nullopt;
    return static_cast<float>(*value);
}

std::optional<std::string> stringMember(const PlistValue* dict, const char* key) {
    return stringOf(member(dict, key));
}

// Format 0: plain numbers.
bool readFormat0(const PlistValue* dict, FrameDescription& frame) {
    const auto x = floatMember(dict, "x"), y = floatMember(dict, "y");
    const auto w = floatMember(dict, "width"), h = floatMember(dict, "height");
    if (!x || !y || !w || !h) return false;
    frame.rect = Rect(*x, *y, *w, *h);
    // Only the rectangle is required; a missing offset counts as zero.
    frame.offset = Vec2(floatMember(dict, "offsetX").value_or(0), floatMember(dict, "offsetY").value_or(0));
    // The original size falls back to the rectangle's own and drops its sign, so an originalWidth
    // of -64 is kept as 64.
    frame.originalSize = Size(std::fabs(floatMember(dict, "originalWidth").value_or(*w)),
                              std::fabs(floatMember(dict, "originalHeight").value_or(*h)));
    return true;
}

// Formats 1 to 3 write the geometry as strings, under names of their own; format 1 has no rotation.
struct GeometryKeys {
    const char* rect;
    const char* offset;
    const char* sourceSize;
    const char* rotated;  // null: never rotated
};
// Indexed by format - 1, so the rows must stay in format order: format 3 takes the third row and
// looks for "textureRect".
constexpr GeometryKeys kGeometryKeys[] = {
    {"frame", "offset", "sourceSize", nullptr},
    {"frame", "offset", "sourceSize", "rotated"},
    {"textureRect", "spriteOffset", "spriteSourceSize", "textureRotated"},
};

bool readGeometryStrings(const PlistValue* dict, FrameDescription& frame, const GeometryKeys& keys) {
    // The rectangle has no default, so a missing one fails the frame just as an unreadable one
    // does.
    const auto rect = parseRect(stringMember(dict, keys.rect).value_or(""));
    if (!rect) return false;
    frame.rect = *rect;
    // An offset that is absent or not a string leaves the frame's default in place, but a string
    // that does not parse refuses the frame. The source size below follows the same rule.
    if (const auto offset = stringMember(dict, keys.offset)) {
        const auto parsed = parseVec2(*offset);
        if (!parsed) return false;
        frame.offset = *parsed;
    }
    // Set first, so that a frame without a source size counts as exactly as large as its
    // rectangle.
    frame.originalSize = rect->size;
    if (const auto source = stringMember(dict, keys.sourceSize)) {
        const auto parsed = parseSize(*source);
        if (!parsed) return false;
        frame.originalSize = *parsed;
    }
    if (keys.rotated) frame.rotated = boolOf(member(dict, keys.rotated)).value_or(false);
    return true;
}

// Format 3 (the texture packer layout) may also name aliases.
bool readAliases(const PlistValue* dict, FrameDescription& frame) {
    const PlistValue* aliases = member(dict, "aliases");
    if (!aliases) return true;
    if (!isArray(aliases)) return false;
    for (const PlistValue& item : aliases->items) {
        const auto alias = stringOf(&item);
        if (!alias) return false;
        frame.aliases.push_back(*alias);
    }
    return true;
}

// Within [low, high]; never for NaN.
bool within(float value, float low, float high) {
    return value >= low && value <= high;
}

// From start, length pixels end by limit.
bool spanWithin(float start, float length, float limit) {
    // The sum needs its own test, because both parts can be in range and still run over: with a
    // limit of 64, a start of 60 and a length of 10 pass singly but end at 70.
    return within(start, 0, limit) && within(length, 0, limit) && start + length <= limit;
}

}  // namespace

FrameList readFrameList(const std::vector<std::uint8_t>& bytes) {
    FrameList list;
    const PlistDocument document(bytes);
    const PlistValue* frames = member(document.root(), "frames");
    if (!isDict(frames)) {
        list.error = FrameList::Error::NotAFrameList;
        return list;
    }
    const PlistValue* metadata = member(document.root(), "metadata");
    // A list without metadata or without a format number is read as format 0.
    list.format = numberOf(member(metadata, "format")).value_or(0);
    // Range first: converting a huge or NaN number to int is undefined.
    if (!(list.format >= 0 && list.format < 4)) {
        list.error = FrameList::Error::UnsupportedFormat;
        return list;
    }
    // The fraction is cut off here, so 2.5 is read as format 2 while list.format still holds 2.5.
    const int format = static_cast<int>(list.format);

    forEachMember(frames, [&](const std::string& name, const PlistValue* dict) {
        // A nonempty badFrame turns the calls for later members into no-ops, which keeps the
        // recorded name from being overwritten.
        if (!list.badFrame.empty()) return;
        FrameDescription frame;
        frame.name = name;
        bool ok = isDict(dict);
        if (ok)
            ok = format == 0 ? readFormat0(dict, frame)
                             : readGeometryStrings(dict, frame, kGeometryKeys[format - 1]);
        if (ok && format == 3) ok = readAliases(dict, frame);
        if (ok)
            list.frames.push_back(std::move(frame));
        else
            list.badFrame = name;
    });
    if (!list.badFrame.empty()) {
        list.error = FrameList::Error::MalformedFrame;
        list.frames.clear();
        return list;
    }
    list.textureFileName = stringMember(metadata, "textureFileName").value_or("");
    // The second key is consulted when the first is absent, is not a string or holds no text.
    if (list.textureFileName.empty())
        list.textureFileName = stringMember(metadata, "realTextureFileName").value_or("");
    return list;
}

std::string frameFault(const FrameDescription& frame, std::optional<Size> sheet) {
    constexpr auto kMax = static_cast<float>(kMaxPictureSide);
    const Size bounds = sheet.value_or(Size(kMax, kMax));
    const Rect& rect = frame.rect;
    // The rectangle gives the size before turning, so a rotated frame covers the swapped one on
    // the sheet: 30 x 50 takes up 50 across and 30 down from the same origin.
    const Size stored = frame.rotated ? Size(rect.size.height, rect.size.width) : rect.size;
    char reason[192];
    if (!spanWithin(rect.origin.x, stored.width, bounds.width) ||
        !spanWithin(rect.origin.y, stored.height, bounds.height)) {
        std::snprintf(reason, sizeof reason,
                      "its rectangle {{%g,%g},{%g,%g}}%s does not lie within %s %g x %g", rect.origin.x,
                      rect.origin.y, rect.size.width, rect.size.height, frame.rotated ? " (turned)" : "",
                      sheet ? "the sheet's" : "the largest picture's", bounds.width, bounds.height);
        return reason;
    }
    // Asking for "not within" rather than "outside" also refuses NaN, which fails both
    // comparisons.
    if (!within(frame.offset.x, -kMax, kMax) || !within(frame.offset.y, -kMax, kMax)) {
        std::snprintf(reason, sizeof reason, "its offset {%g,%g} is not within %d pixels", frame.offset.x,
                      frame.offset.y, kMaxPictureSide);
        return reason;
    }
    const Size& original = frame.originalSize;
    if (!within(original.width, 0, kMax) || !within(original.height, 0, kMax)) {
        std::snprintf(reason, sizeof reason, "its original size {%g,%g} is not between 0 and %d",
                      original.width, original.height, kMaxPictureSide);
        return reason;
    }
    return {};
}

}  // namespace engine
