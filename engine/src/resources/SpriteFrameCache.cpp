/*
 * Keeps named sprite frames cut from sheet textures and remembers which list file each one came
 * from. Loading reads a list through FileUtils, gets its sheet from the texture cache, and stores
 * one entry for each name and alias of an accepted frame. A file in the loaded set is not read
 * again, so removing a frame, or replacing it from elsewhere, also takes its file out of that set;
 * the next load then brings the frame back. Refused names are held apart, which keeps lookups of
 * them quiet.
 */
#include <engine/base/Director.h>
#include <engine/base/Utf8.h>
#include <engine/resources/FileUtils.h>
#include <engine/resources/SpriteFrameCache.h>
#include <engine/resources/TextureCache.h>
#include <engine/services/Log.h>

#include "FrameListReader.h"

#include <set>
#include <vector>

namespace engine {

namespace {

// The slash is kept, so the result can be put straight before a file name: "ui/a.plist" gives
// "ui/", and "a.plist" gives an empty string.
std::string directoryOf(const std::string& file) {
    const auto slash = file.rfind('/');
    return slash == std::string::npos ? std::string() : file.substr(0, slash + 1);
}

// A dot counts as the start of an extension only after the last slash: "ui/a.plist" becomes
// "ui/a.png", while "v1.2/a" has its dot in the directory and becomes "v1.2/a.png".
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

// A null textureFile means the sheet is named by the list itself or, failing that, by the list's
// own name. The early returns below leave the file out of loadedFiles_, so a later call tries it
// again.
void SpriteFrameCache::load(const std::string& plist, const std::string* textureFile) {
    if (loadedFiles_.count(plist)) return;

    FileUtils& files = FileUtils::getInstance();
    const auto bytes = files.getFileData(plist);
    if (!bytes) {
        // A refused name has been reported by FileUtils.
        if (FileUtils::isPlainName(plist)) log("SpriteFrameCache: missing frame list \"%s\"", plist.c_str());
        return;
    }
    FrameList list = readFrameList(*bytes);
    switch (list.error) {
        case FrameList::Error::None:
            break;
        case FrameList::Error::NotAFrameList:
            log("SpriteFrameCache: \"%s\" is not a frame list", plist.c_str());
            return;
        case FrameList::Error::UnsupportedFormat:
            log("SpriteFrameCache: \"%s\" has unsupported format %g", plist.c_str(), list.format);
            return;
        case FrameList::Error::MalformedFrame:
            log("SpriteFrameCache: malformed frame \"%s\" in \"%s\"", list.badFrame.c_str(), plist.c_str());
            return;
    }

    std::string texturePath;
    if (textureFile)
        texturePath = *textureFile;
    else
        texturePath = list.textureFileName.empty() ? withPngExtension(plist)
                                                   : directoryOf(plist) + list.textureFileName;
    Texture2D* texture = Director::getInstance()->textureCache().addImage(texturePath);
    // A missing sheet shows the checker in every frame; only the largest picture bounds them then.
    const std::optional<Size> sheet =
        texture->isMissing() ? std::nullopt : std::optional<Size>(texture->getContentSize());

    for (const FrameDescription& description : list.frames) {
        // A faulty frame is skipped alone; the rest of the list still loads.
        if (const std::string fault = frameFault(description, sheet); !fault.empty()) {
            refuse(plist, description, fault);
            continue;
        }
        RefPtr<SpriteFrame> frame = SpriteFrame::make(texture, description.rect, description.rotated,
                                                      description.offset, description.originalSize);
        frame->setName(description.name);
        // When the name belonged to another list, that list is no longer complete here, so it is
        // forgotten and can be loaded again.
        auto store = [&](const std::string& name) {
            auto it = frames_.find(name);
            if (it != frames_.end() && it->second.sourceFile != plist)
                loadedFiles_.erase(it->second.sourceFile);
            frames_[name] = Entry{frame, plist};
        };
        store(description.name);
        for (const std::string& alias : description.aliases) store(alias);
    }
    // Recorded even if some frames were refused, so their list is not read again on each call.
    loadedFiles_.insert(plist);
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (!frame) return;
    auto it = frames_.find(name);
    if (it != frames_.end()) loadedFiles_.erase(it->second.sourceFile);
    // The empty source marks a frame that came from no list.
    frames_[name] = Entry{RefPtr<SpriteFrame>(frame), {}};
}

SpriteFrame* SpriteFrameCache::spriteFrameByName(const std::string& name) const {
    const auto it = frames_.find(name);
    if (it == frames_.end()) {
        if (!isRefused(name)) log("SpriteFrameCache: no sprite frame \"%s\"", name.c_str());
        return nullptr;
    }
    return it->second.frame.get();
}

// Refusals are kept as pairs of name and list, and only the first one for a pair is logged.
// Aliases go in before that check, so a lookup by alias is quiet too.
void SpriteFrameCache::refuse(const std::string& plist, const FrameDescription& frame,
                              const std::string& fault) {
    for (const std::string& alias : frame.aliases) refused_.emplace(alias, plist);
    if (!refused_.emplace(frame.name, plist).second) return;
    // Names from a binary list may hold line breaks; the line stays one line.
    std::string name;
    appendShowingControls(name, frame.name, false);
    log("SpriteFrameCache: refused frame \"%s\" of \"%s\": %s", name.c_str(), plist.c_str(), fault.c_str());
}

bool SpriteFrameCache::isRefused(const std::string& name) const {
    // The empty string sorts before any list name, so this lands on the first pair with the name,
    // if there is one, whichever list refused it.
    const auto it = refused_.lower_bound({name, std::string()});
    return it != refused_.end() && it->first == name;
}

void SpriteFrameCache::erase(std::map<std::string, Entry>::iterator it) {
    loadedFiles_.erase(it->second.sourceFile);
    frames_.erase(it);
}

// Refused names stay recorded, so loading the same lists again does not repeat their messages.
void SpriteFrameCache::removeSpriteFrames() {
    frames_.clear();
    loadedFiles_.clear();
}

void SpriteFrameCache::removeUnusedSpriteFrames() {
    // A frame listed under aliases is held once per name by the cache itself.
    std::map<const SpriteFrame*, unsigned> cacheReferences;
    for (const auto& entry : frames_) ++cacheReferences[entry.second.frame.get()];
    // The choice is made before anything is erased, because each erased entry lowers its frame's
    // count. A frame with a name and two aliases has three entries; a reference count of 3 then
    // means that nobody else holds it.
    std::set<const SpriteFrame*> unused;
    for (const auto& [frame, references] : cacheReferences)
        if (frame->referenceCount() == references) unused.insert(frame);
    for (auto it = frames_.begin(); it != frames_.end();) {
        // The iterator moves on before its old entry is erased, as erasing makes the old position
        // invalid.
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
