#pragma once
// Sprite frames by name, read from .plist frame lists (formats 0 to 3). Loading a list that is
// still fully resident costs nothing. A frame that cannot be drawn from its sheet (a rectangle beyond
// the sheet's pixels, a size or offset that is not finite, negative or beyond any picture) is
// refused: one log line names it and its list, and asking for it later finds nothing, silently.

#include <engine/base/Ref.h>
#include <engine/resources/SpriteFrame.h>

#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <utility>

namespace engine {

struct FrameDescription;

class SpriteFrameCache {
public:
    SpriteFrameCache() = default;
    ~SpriteFrameCache();
    SpriteFrameCache(const SpriteFrameCache&) = delete;
    SpriteFrameCache& operator=(const SpriteFrameCache&) = delete;

    // The texture named by the list's metadata, else the list's name with ".png".
    void addSpriteFramesWithFile(const std::string& plist);
    void addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile);
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);

    // Null and one log line when there is no such frame (none for a refused one, already reported).
    SpriteFrame* spriteFrameByName(const std::string& name) const;
    bool hasSpriteFrame(const std::string& name) const { return frames_.count(name) != 0; }

    void removeSpriteFrames();
    // Drops the frames that nothing but the cache holds.
    void removeUnusedSpriteFrames();
    void removeSpriteFrameByName(const std::string& name);
    void removeSpriteFramesFromFile(const std::string& plist);

    std::size_t frameCount() const { return frames_.size(); }

private:
    struct Entry {
        RefPtr<SpriteFrame> frame;
        std::string sourceFile;  // the frame list it came from; empty when added by hand
    };

    void load(const std::string& plist, const std::string* textureFile);
    void erase(std::map<std::string, Entry>::iterator it);
    void refuse(const std::string& plist, const FrameDescription& frame, const std::string& fault);
    bool isRefused(const std::string& name) const;

    std::map<std::string, Entry> frames_;
    std::set<std::string> loadedFiles_;  // lists whose frames (those not refused) are all still here
    // Names of refused frames (and their aliases) with their list, kept so that each is said once.
    std::set<std::pair<std::string, std::string>> refused_;
};

}  // namespace engine
