#include "FrameListReader.h"

#include "GeometryStrings.h"
#include "PlistDocument.h"

#include <cmath>
#include <optional>

namespace engine {

namespace {

std::optional<float> floatMember(plist_t dict, const char* key) {
    const auto value = numberOf(member(dict, key));
    if (!value) return std::nullopt;
    return static_cast<float>(*value);
}

std::optional<std::string> stringMember(plist_t dict, const char* key) {
    return stringOf(member(dict, key));
}

// Format 0: plain numbers.
bool readFormat0(plist_t dict, FrameDescription& frame) {
    const auto x = floatMember(dict, "x"), y = floatMember(dict, "y");
    const auto w = floatMember(dict, "width"), h = floatMember(dict, "height");
    if (!x || !y || !w || !h) return false;
    frame.rect = Rect(*x, *y, *w, *h);
    frame.offset = Vec2(floatMember(dict, "offsetX").value_or(0), floatMember(dict, "offsetY").value_or(0));
    frame.originalSize = Size(std::fabs(floatMember(dict, "originalWidth").value_or(*w)),
                              std::fabs(floatMember(dict, "originalHeight").value_or(*h)));
    return true;
}

// Formats 1 and 2: geometry strings; format 2 adds rotation.
bool readFormat12(plist_t dict, FrameDescription& frame, int format) {
    const auto rect = parseRect(stringMember(dict, "frame").value_or(""));
    if (!rect) return false;
    frame.rect = *rect;
    if (const auto offset = stringMember(dict, "offset")) {
        const auto parsed = parseVec2(*offset);
        if (!parsed) return false;
        frame.offset = *parsed;
    }
    frame.originalSize = rect->size;
    if (const auto source = stringMember(dict, "sourceSize")) {
        const auto parsed = parseSize(*source);
        if (!parsed) return false;
        frame.originalSize = *parsed;
    }
    if (format == 2) frame.rotated = boolOf(member(dict, "rotated")).value_or(false);
    return true;
}

// Format 3: the texture packer layout with aliases.
bool readFormat3(plist_t dict, FrameDescription& frame) {
    const auto rect = parseRect(stringMember(dict, "textureRect").value_or(""));
    if (!rect) return false;
    frame.rect = *rect;
    if (const auto offset = stringMember(dict, "spriteOffset")) {
        const auto parsed = parseVec2(*offset);
        if (!parsed) return false;
        frame.offset = *parsed;
    }
    frame.originalSize = frame.rect.size;
    if (const auto source = stringMember(dict, "spriteSourceSize")) {
        const auto parsed = parseSize(*source);
        if (!parsed) return false;
        frame.originalSize = *parsed;
    }
    frame.rotated = boolOf(member(dict, "textureRotated")).value_or(false);
    if (plist_t aliases = member(dict, "aliases")) {
        if (plist_get_node_type(aliases) != PLIST_ARRAY) return false;
        for (std::uint32_t i = 0; i < plist_array_get_size(aliases); ++i) {
            const auto alias = stringOf(plist_array_get_item(aliases, i));
            if (!alias) return false;
            frame.aliases.push_back(*alias);
        }
    }
    return true;
}

}  // namespace

FrameList readFrameList(const std::vector<std::uint8_t>& bytes) {
    FrameList list;
    const PlistDocument document(bytes);
    plist_t frames = member(document.root(), "frames");
    if (!isDict(frames)) {
        list.error = FrameList::Error::NotAFrameList;
        return list;
    }
    plist_t metadata = member(document.root(), "metadata");
    list.format = numberOf(member(metadata, "format")).value_or(0);
    // Range first: converting a huge or NaN number to int is undefined.
    if (!(list.format >= 0 && list.format < 4)) {
        list.error = FrameList::Error::UnsupportedFormat;
        return list;
    }
    const int format = static_cast<int>(list.format);

    forEachMember(frames, [&](const std::string& name, plist_t dict) {
        if (!list.badFrame.empty()) return;
        FrameDescription frame;
        frame.name = name;
        bool ok = isDict(dict);
        if (ok && format == 0) ok = readFormat0(dict, frame);
        if (ok && (format == 1 || format == 2)) ok = readFormat12(dict, frame, format);
        if (ok && format == 3) ok = readFormat3(dict, frame);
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
    if (list.textureFileName.empty())
        list.textureFileName = stringMember(metadata, "realTextureFileName").value_or("");
    return list;
}

}  // namespace engine
