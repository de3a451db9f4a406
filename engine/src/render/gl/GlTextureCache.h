#pragma once
// The GL copies of engine textures in one context. Entries are keyed by the texture's address but
// trusted only while its generation matches, so a texture that changed (or died and had its address
// reused) is uploaded again; an entry unused for a while is deleted, which is how copies of dead
// textures go. A picture larger than the context allows is stored scaled down to fit.

#include <GLES2/gl2.h>

#include <cstdint>
#include <unordered_map>

namespace engine {

class GlState;
class Texture2D;

class GlTextureCache {
public:
    struct Entry {
        GLuint name = 0;
        std::uint64_t generation = 0;
        int storedWidth = 0, storedHeight = 0;
        std::uint64_t lastUsedFrame = 0;
    };

    explicit GlTextureCache(GlState& state) : state_(state) {}
    GlTextureCache(const GlTextureCache&) = delete;
    GlTextureCache& operator=(const GlTextureCache&) = delete;

    // The largest side GL takes; larger pictures are stored scaled down.
    int sizeLimit() const { return sizeLimit_; }
    void setSizeLimit(int pixels) { sizeLimit_ = pixels; }
    // True when find() would hand out the stored copy without uploading.
    bool isCurrent(const Texture2D& texture) const;
    // True when find() would upload texture over a copy it holds.
    bool wouldReplace(const Texture2D& texture) const;
    // The name of texture's up-to-date copy, uploaded when new or changed; 0 when GL refused it
    // (logged once; not tried again until the texture changes).
    GLuint find(Texture2D& texture, std::uint64_t frame);
    void dropUnused(std::uint64_t frame, std::uint64_t keepFrames);
    // Deletes every copy (the context is current); forget() only drops the names (it is gone).
    void deleteAll();
    void forget() { entries_.clear(); }
    std::size_t size() const { return entries_.size(); }

private:
    bool upload(Texture2D& texture, Entry& entry);

    GlState& state_;
    int sizeLimit_ = 2048;
    std::unordered_map<const Texture2D*, Entry> entries_;
};

}  // namespace engine
