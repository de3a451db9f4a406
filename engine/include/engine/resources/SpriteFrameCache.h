#pragma once
// Sprite frames by name, read from .plist frame lists (formats 0 to 3). Loading a list that is
// still fully resident costs nothing.

#include <engine/base/Ref.h>
#include <engine/resources/SpriteFrame.h>

#include <cstddef>
#include <map>
#include <set>
#include <string>

namespace engine {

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

    // Null and one log line when there is no such frame.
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

    std::map<std::string, Entry> frames_;
    std::set<std::string> loadedFiles_;  // lists whose frames are all still here
};

}  // namespace engine
