/*
 * Hands out GL texture names for engine textures, uploading a picture when its generation differs
 * from the one stored. find looks up or creates the entry, lets upload refresh it and stamps it
 * with the frame, which dropUnused later compares to decide what to delete. Names are reported to
 * the shared GlState before they are deleted. Uploading and deleting need the context to be
 * current.
 */
#include "GlTextureCache.h"

#include "GlState.h"

#include <engine/resources/Texture2D.h>
#include <engine/services/Log.h>

#include <SDL.h>

#include <algorithm>

namespace engine {

namespace {

// The picture scaled down (nearest) until each side fits the limit.
SurfacePtr fitted(SDL_Surface* pixels, int limit) {
    // Each side is limited on its own, so proportions may change: with a limit of 2048, a picture
    // of 4096 x 1000 is stored as 2048 x 1000.
    const int w = std::min(pixels->w, limit), h = std::min(pixels->h, limit);
    SurfacePtr scaled(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
    if (!scaled) return nullptr;
    SDL_BlendMode previous = SDL_BLENDMODE_NONE;
    SDL_GetSurfaceBlendMode(pixels, &previous);
    // With blending on, the blit would mix the picture into the empty surface instead of copying
    // its alpha. The old mode is put back because the surface belongs to the caller.
    SDL_SetSurfaceBlendMode(pixels, SDL_BLENDMODE_NONE);
    const bool ok = SDL_BlitScaled(pixels, nullptr, scaled.get(), nullptr) == 0;
    SDL_SetSurfaceBlendMode(pixels, previous);
    return ok ? std::move(scaled) : nullptr;
}

}  // namespace

bool GlTextureCache::isCurrent(const Texture2D& texture) const {
    const auto it = entries_.find(&texture);
    return it != entries_.end() && it->second.generation == texture.generation();
}

bool GlTextureCache::wouldReplace(const Texture2D& texture) const {
    const auto it = entries_.find(&texture);
    // An entry without a name has no copy that an upload could overwrite.
    return it != entries_.end() && it->second.name != 0 && it->second.generation != texture.generation();
}

GLuint GlTextureCache::find(Texture2D& texture, std::uint64_t frame) {
    Entry& entry = entries_[&texture];
    // New entries hold generation 0, which no texture has.
    if (entry.generation != texture.generation()) upload(texture, entry);
    // Stamped even when the name is 0, so that a refused texture still being asked for keeps its
    // entry, and with it the memory of the refusal.
    entry.lastUsedFrame = frame;
    return entry.name;
}

bool GlTextureCache::upload(Texture2D& texture, Entry& entry) {
    SDL_Surface* pixels = texture.pixels();
    // Decoding may itself move the generation on: read it afterwards.
    entry.generation = texture.generation();
    // The generation is already recorded here, so a failure from this point on is not tried again
    // until the texture changes.
    if (!pixels) return false;
    SurfacePtr scaled;
    if (pixels->w > sizeLimit_ || pixels->h > sizeLimit_) {
        scaled = fitted(pixels, sizeLimit_);
        if (!scaled) return false;
        log("GlRenderer: \"%s\" is %d x %d, over this GL's limit of %d: drawn at %d x %d",
            texture.getName().c_str(), pixels->w, pixels->h, sizeLimit_, scaled->w, scaled->h);
        pixels = scaled.get();
    }
    // Texture2D pixels are RGBA32 (bytes R, G, B, A), rows top first and packed: GL's layout.
    const bool fresh = entry.name == 0;
    if (fresh) glGenTextures(1, &entry.name);
    state_.bindTexture(entry.name);
    if (fresh) setNearestSampling();
    // A changed picture of the same size overwrites the existing storage; a change from 64 x 64 to
    // 128 x 64 needs new storage under the same name.
    if (!fresh && entry.storedWidth == pixels->w && entry.storedHeight == pixels->h) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, pixels->w, pixels->h, GL_RGBA, GL_UNSIGNED_BYTE,
                        pixels->pixels);
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, pixels->w, pixels->h, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     pixels->pixels);
    }
    if (const GLenum error = glGetError(); error != GL_NO_ERROR) {
        log("GlRenderer: GL refused \"%s\" (%d x %d): error 0x%04x", texture.getName().c_str(), pixels->w,
            pixels->h, error);
        state_.deleted(entry.name, 0);
        glDeleteTextures(1, &entry.name);
        entry.name = 0;
        entry.storedWidth = entry.storedHeight = 0;
        return false;
    }
    entry.storedWidth = pixels->w;
    entry.storedHeight = pixels->h;
    // The GPU holds the picture now; a file picture decodes again should the context be lost.
    scaled.reset();
    texture.releasePixels();
    return true;
}

void GlTextureCache::dropUnused(std::uint64_t frame, std::uint64_t keepFrames) {
    for (auto it = entries_.begin(); it != entries_.end();) {
        // With keepFrames at 60, an entry last used in frame 100 survives frame 160 and goes in
        // frame 161. The subtraction is unsigned, so frame must not be smaller than lastUsedFrame.
        // The key may be the address of a texture already gone and is not followed.
        if (frame - it->second.lastUsedFrame > keepFrames) {
            if (it->second.name) {
                state_.deleted(it->second.name, 0);
                glDeleteTextures(1, &it->second.name);
            }
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

void GlTextureCache::deleteAll() {
    for (auto& [texture, entry] : entries_)
        if (entry.name) {
            // GL may give a deleted name out again, so the state must stop treating it as bound.
            state_.deleted(entry.name, 0);
            glDeleteTextures(1, &entry.name);
        }
    entries_.clear();
}

}  // namespace engine
