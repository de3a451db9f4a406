#include <engine/base/Director.h>
#include <engine/resources/FileUtils.h>
#include <engine/resources/SpriteFrameCache.h>
#include <engine/resources/TextureCache.h>
#include <engine/services/Log.h>

#include "GeometryStrings.h"
#include "PlistDocument.h"

#include <cmath>
#include <set>
#include <vector>

namespace engine {

namespace {

struct FrameDescription {
    std::string name;
    Rect rect;
    bool rotated = false;
    Vec2 offset;
    Size originalSize;
    std::vector<std::string> aliases;
};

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

std::string directoryOf(const std::string& file) {
    const auto slash = file.rfind('/');
    return slash == std::string::npos ? std::string() : file.substr(0, slash + 1);
}

std::string withPngExtension(const std::string& file) {
    const auto dot = file.rfind('.');
    const auto slash = file.rfind('/');
    const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
    return (hasExtension ? file.substr(0, dot) : file) + ".png";
}

}  // namespace

SpriteFrameCache::~SpriteFrameCache() = default;

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
    load(plist, nullptr);
}

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile) {
    load(plist, &textureFile);
}

void SpriteFrameCache::load(const std::string& plist, const std::string* textureFile) {
    if (loadedFiles_.count(plist)) return;

    FileUtils& files = FileUtils::getInstance();
    const auto bytes = files.getFileData(plist);
    if (!bytes) {
        // A refused name has been reported by FileUtils.
        if (FileUtils::isPlainName(plist)) log("SpriteFrameCache: missing frame list \"%s\"", plist.c_str());
        return;
    }
    const PlistDocument document(*bytes);
    plist_t frames = member(document.root(), "frames");
    if (!isDict(frames)) {
        log("SpriteFrameCache: \"%s\" is not a frame list", plist.c_str());
        return;
    }
    plist_t metadata = member(document.root(), "metadata");
    const double formatNumber = numberOf(member(metadata, "format")).value_or(0);
    // Range first: converting a huge or NaN number to int is undefined.
    if (!(formatNumber >= 0 && formatNumber < 4)) {
        log("SpriteFrameCache: \"%s\" has unsupported format %g", plist.c_str(), formatNumber);
        return;
    }
    const int format = static_cast<int>(formatNumber);

    std::vector<FrameDescription> parsed;
    std::string badFrame;
    forEachMember(frames, [&](const std::string& name, plist_t dict) {
        if (!badFrame.empty()) return;
        FrameDescription frame;
        frame.name = name;
        bool ok = isDict(dict);
        if (ok && format == 0) ok = readFormat0(dict, frame);
        if (ok && (format == 1 || format == 2)) ok = readFormat12(dict, frame, format);
        if (ok && format == 3) ok = readFormat3(dict, frame);
        if (ok)
            parsed.push_back(std::move(frame));
        else
            badFrame = name;
    });
    if (!badFrame.empty()) {
        log("SpriteFrameCache: malformed frame \"%s\" in \"%s\"", badFrame.c_str(), plist.c_str());
        return;
    }

    std::string texturePath;
    if (textureFile) {
        texturePath = *textureFile;
    } else {
        std::string named = stringMember(metadata, "textureFileName").value_or("");
        if (named.empty()) named = stringMember(metadata, "realTextureFileName").value_or("");
        texturePath = named.empty() ? withPngExtension(plist) : directoryOf(plist) + named;
    }
    Texture2D* texture = Director::getInstance()->textureCache().addImage(texturePath);

    for (const FrameDescription& description : parsed) {
        RefPtr<SpriteFrame> frame = SpriteFrame::make(texture, description.rect, description.rotated,
                                                      description.offset, description.originalSize);
        frame->setName(description.name);
        auto store = [&](const std::string& name) {
            auto it = frames_.find(name);
            if (it != frames_.end() && it->second.sourceFile != plist)
                loadedFiles_.erase(it->second.sourceFile);
            frames_[name] = Entry{frame, plist};
        };
        store(description.name);
        for (const std::string& alias : description.aliases) store(alias);
    }
    loadedFiles_.insert(plist);
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (!frame) return;
    auto it = frames_.find(name);
    if (it != frames_.end()) loadedFiles_.erase(it->second.sourceFile);
    frames_[name] = Entry{RefPtr<SpriteFrame>(frame), {}};
}

SpriteFrame* SpriteFrameCache::spriteFrameByName(const std::string& name) const {
    const auto it = frames_.find(name);
    if (it == frames_.end()) {
        log("SpriteFrameCache: no sprite frame \"%s\"", name.c_str());
        return nullptr;
    }
    return it->second.frame.get();
}

void SpriteFrameCache::erase(std::map<std::string, Entry>::iterator it) {
    loadedFiles_.erase(it->second.sourceFile);
    frames_.erase(it);
}

void SpriteFrameCache::removeSpriteFrames() {
    frames_.clear();
    loadedFiles_.clear();
}

void SpriteFrameCache::removeUnusedSpriteFrames() {
    // A frame listed under aliases is held once per name by the cache itself.
    std::map<const SpriteFrame*, unsigned> cacheReferences;
    for (const auto& entry : frames_) ++cacheReferences[entry.second.frame.get()];
    std::set<const SpriteFrame*> unused;
    for (const auto& [frame, references] : cacheReferences)
        if (frame->referenceCount() == references) unused.insert(frame);
    for (auto it = frames_.begin(); it != frames_.end();) {
        if (unused.count(it->second.frame.get()))
            erase(it++);
        else
            ++it;
    }
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
    const auto it = frames_.find(name);
    if (it != frames_.end()) erase(it);
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist) {
    std::erase_if(frames_, [&](const auto& entry) { return entry.second.sourceFile == plist; });
    loadedFiles_.erase(plist);
}

}  // namespace engine
