#pragma once
// The SDL copies of engine textures for one SDL_Renderer. Entries are keyed by the texture's
// address but trusted only while its generation matches, so a texture that changed (or died and
// had its address reused) is uploaded again. The copy of a texture that died goes at the next
// frame's start, and an entry unused for a while is dropped too, without the cache keeping textures
// alive.

#include <engine/resources/TextureWatcher.h>

#include <cstdint>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class Texture2D;

class SdlTextureCache final : private TextureWatcher {
public:
    struct Entry {
        SDL_Texture* texture = nullptr;
        std::uint64_t generation = 0;
        int width = 0;
        int height = 0;
        std::uint64_t lastUsedFrame = 0;
        bool gone =
            false;  // the texture died: freed at the next dropUnused unless a new texture took the address
        bool streaming = false;  // its pixels can be written in place
    };

    explicit SdlTextureCache(SDL_Renderer* renderer);
    ~SdlTextureCache() override;
    SdlTextureCache(const SdlTextureCache&) = delete;
    SdlTextureCache& operator=(const SdlTextureCache&) = delete;

    // True when find() would hand out the stored copy without uploading.
    bool isCurrent(const Texture2D& texture);
    // The up-to-date copy of texture, uploaded when new or changed; null when SDL refuses it.
    const Entry* find(Texture2D& texture, std::uint64_t frame);
    // Frees the copies of textures that died, and those not used in the last keepFrames frames.
    void dropUnused(std::uint64_t frame, std::uint64_t keepFrames);
    std::size_t size() const { return entries_.size(); }

private:
    bool upload(Texture2D& texture, Entry& entry);
    // A file picture decoded straight into the copy, so its pixels are never held twice.
    bool decodeInPlace(Texture2D& texture, Entry& entry);
    bool makeTexture(const Texture2D& texture, Entry& entry, int w, int h, bool streaming);
    // Only marks the entry: the pending batch of this frame may still draw with the copy.
    void textureGone(const Texture2D& texture) override;

    SDL_Renderer* renderer_;
    // A software renderer's streaming texture is its own pixel memory, which a decode can fill.
    bool decodesInPlace_ = false;
    std::unordered_map<const Texture2D*, Entry> entries_;
    // Consecutive quads mostly share a texture: skip the hash lookup for them.
    const Texture2D* lastKey_ = nullptr;
    Entry* lastEntry_ = nullptr;
};

}  // namespace engine
