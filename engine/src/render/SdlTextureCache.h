#pragma once
// The SDL copies of engine textures for one SDL_Renderer. Entries are keyed by the texture's
// address but trusted only while its generation matches, so a texture that changed (or died and
// had its address reused) is uploaded again; an entry unused for a while is dropped, which is how
// copies of dead textures go away without the cache keeping textures alive.

#include <cstdint>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class Texture2D;

class SdlTextureCache {
public:
    struct Entry {
        SDL_Texture* texture = nullptr;
        std::uint64_t generation = 0;
        int width = 0;
        int height = 0;
        std::uint64_t lastUsedFrame = 0;
    };

    explicit SdlTextureCache(SDL_Renderer* renderer);
    ~SdlTextureCache();
    SdlTextureCache(const SdlTextureCache&) = delete;
    SdlTextureCache& operator=(const SdlTextureCache&) = delete;

    // True when find() would hand out the stored copy without uploading.
    bool isCurrent(const Texture2D& texture);
    // The up-to-date copy of texture, uploaded when new or changed; null when SDL refuses it.
    const Entry* find(Texture2D& texture, std::uint64_t frame);
    // Frees the copies not used in the last keepFrames frames.
    void dropUnused(std::uint64_t frame, std::uint64_t keepFrames);
    std::size_t size() const { return entries_.size(); }

private:
    bool upload(Texture2D& texture, Entry& entry);

    SDL_Renderer* renderer_;
    std::unordered_map<const Texture2D*, Entry> entries_;
    // Consecutive quads mostly share a texture: skip the hash lookup for them.
    const Texture2D* lastKey_ = nullptr;
    Entry* lastEntry_ = nullptr;
};

}  // namespace engine
