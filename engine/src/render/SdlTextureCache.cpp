#include "SdlTextureCache.h"

#include <engine/resources/Texture2D.h>
#include <engine/services/Log.h>

#include <SDL.h>

namespace engine {

SdlTextureCache::SdlTextureCache(SDL_Renderer* renderer) : renderer_(renderer) {
    entries_.reserve(64);
    SDL_RendererInfo info;
    decodesInPlace_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

SdlTextureCache::~SdlTextureCache() {
    for (auto& [key, entry] : entries_)
        if (entry.texture) SDL_DestroyTexture(entry.texture);
}

bool SdlTextureCache::isCurrent(const Texture2D& texture) {
    if (lastKey_ == &texture) return lastEntry_->generation == texture.generation();
    const auto it = entries_.find(&texture);
    return it != entries_.end() && it->second.generation == texture.generation();
}

const SdlTextureCache::Entry* SdlTextureCache::find(Texture2D& texture, std::uint64_t frame) {
    Entry* entry = lastKey_ == &texture ? lastEntry_ : nullptr;
    if (!entry) {
        entry = &entries_[&texture];
        lastKey_ = &texture;
        lastEntry_ = entry;
    }
    // New entries hold generation 0, which no texture has; a refused upload is not retried
    // until the texture changes, so it logs once.
    if (entry->generation != texture.generation()) {
        entry->gone = false;
        upload(texture, *entry);
    }
    entry->lastUsedFrame = frame;
    return entry->texture ? entry : nullptr;
}

bool SdlTextureCache::upload(Texture2D& texture, Entry& entry) {
    if (decodesInPlace_ && decodeInPlace(texture, entry)) return true;
    const Image& pixels = texture.pixels();
    // Decoding may itself move the generation on: read it afterwards.
    entry.generation = texture.generation();
    if (pixels.empty()) return false;
    const int w = pixels.width(), h = pixels.height();
    if (!makeTexture(texture, entry, w, h, entry.streaming)) return false;
    SDL_UpdateTexture(entry.texture, nullptr, pixels.data(), static_cast<int>(pixels.rowBytes()));
    // The copy is what draws: a file picture is not held twice, and decodes again if ever needed.
    texture.releasePixels();
    return true;
}

bool SdlTextureCache::decodeInPlace(Texture2D& texture, Entry& entry) {
    // The texture is made and locked only once the file has been checked and asks for its rows.
    bool locked = false;
    const bool decoded = texture.decodeInto([&](int w, int h, std::size_t& pitch) -> std::uint8_t* {
        void* rows = nullptr;
        int rowPitch = 0;
        if (!makeTexture(texture, entry, w, h, true) ||
            SDL_LockTexture(entry.texture, nullptr, &rows, &rowPitch) != 0)
            return nullptr;
        locked = true;
        pitch = static_cast<std::size_t>(rowPitch);
        return static_cast<std::uint8_t*>(rows);
    });
    if (locked) SDL_UnlockTexture(entry.texture);
    // A picture that would not decode takes the usual way, which logs why and draws the stand-in.
    if (decoded) entry.generation = texture.generation();
    return decoded;
}

bool SdlTextureCache::makeTexture(const Texture2D& texture, Entry& entry, int w, int h, bool streaming) {
    if (entry.texture && (entry.width != w || entry.height != h || entry.streaming != streaming)) {
        SDL_DestroyTexture(entry.texture);
        entry.texture = nullptr;
    }
    if (entry.texture) return true;
    entry.texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32,
                          streaming ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC, w, h);
    if (!entry.texture) {
        log("SdlRenderer: cannot make a texture of %d x %d for \"%s\": %s", w, h, texture.getName().c_str(),
            SDL_GetError());
        return false;
    }
    // Nearest sampling on every target, so the window and the off-screen surface agree.
    SDL_SetTextureScaleMode(entry.texture, SDL_ScaleModeNearest);
    entry.width = w;
    entry.height = h;
    entry.streaming = streaming;
    return true;
}

void SdlTextureCache::textureGone(const Texture2D& texture) {
    if (const auto it = entries_.find(&texture); it != entries_.end()) it->second.gone = true;
}

void SdlTextureCache::dropUnused(std::uint64_t frame, std::uint64_t keepFrames) {
    lastKey_ = nullptr;
    lastEntry_ = nullptr;
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.gone || frame - it->second.lastUsedFrame > keepFrames) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
