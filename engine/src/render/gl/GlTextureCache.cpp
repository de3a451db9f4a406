#include "GlTextureCache.h"

#include "GlState.h"

#include <engine/resources/Texture2D.h>
#include <engine/services/Log.h>

#include <algorithm>
#include <cstring>

namespace engine {

namespace {

// The source pixel nearest to the centre of each of to pixels spread over from pixels.
int nearestSource(int index, int from, int to) {
    return static_cast<int>((2 * static_cast<std::int64_t>(index) + 1) * from /
                            (2 * static_cast<std::int64_t>(to)));
}

// The picture scaled down (nearest) until each side fits the limit.
Image fitted(const Image& pixels, int limit) {
    const int w = std::min(pixels.width(), limit), h = std::min(pixels.height(), limit);
    Image scaled = Image::uninitialized(w, h);
    for (int y = 0; y < h; ++y) {
        const std::uint8_t* from = pixels.row(nearestSource(y, pixels.height(), h));
        std::uint8_t* to = scaled.row(y);
        for (int x = 0; x < w; ++x)
            std::memcpy(to + static_cast<std::size_t>(x) * 4,
                        from + static_cast<std::size_t>(nearestSource(x, pixels.width(), w)) * 4, 4);
    }
    return scaled;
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
    const Image* pixels = &texture.pixels();
    // Decoding may itself move the generation on: read it afterwards.
    entry.generation = texture.generation();
    if (pixels->empty()) return false;
    Image scaled;
    if (pixels->width() > sizeLimit_ || pixels->height() > sizeLimit_) {
        scaled = fitted(*pixels, sizeLimit_);
        log("GlRenderer: \"%s\" is %d x %d, over this GL's limit of %d: drawn at %d x %d",
            texture.getName().c_str(), pixels->width(), pixels->height(), sizeLimit_, scaled.width(),
            scaled.height());
        pixels = &scaled;
    }
    // Texture2D pixels are RGBA32 (bytes R, G, B, A), rows top first and packed: GL's layout.
    const bool fresh = entry.name == 0;
    if (fresh) glGenTextures(1, &entry.name);
    state_.bindTexture(entry.name);
    if (fresh) setNearestSampling();
    const int w = pixels->width(), h = pixels->height();
    if (!fresh && entry.storedWidth == w && entry.storedHeight == h) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels->data());
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels->data());
    }
    if (const GLenum error = glGetError(); error != GL_NO_ERROR) {
        log("GlRenderer: GL refused \"%s\" (%d x %d): error 0x%04x", texture.getName().c_str(), w, h, error);
        state_.deleted(entry.name, 0);
        glDeleteTextures(1, &entry.name);
        entry.name = 0;
        entry.storedWidth = entry.storedHeight = 0;
        return false;
    }
    entry.storedWidth = w;
    entry.storedHeight = h;
    // The GPU holds the picture now; a file picture decodes again should the context be lost.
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
