#pragma once
// Textures by name. A texture stays while the cache holds it; "unused" ones are those only the
// cache still references.

#include <engine/base/Ref.h>
#include <engine/resources/Texture2D.h>

#include <cstddef>
#include <map>
#include <string>

namespace engine {

class TextureCache {
public:
    TextureCache() = default;
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // Never null: a missing file is cached as the missing texture, so its log line appears once.
    Texture2D* addImage(const std::string& file);
    Texture2D* textureForKey(const std::string& name) const;

    void removeAllTextures();
    void removeUnusedTextures();
    void removeTextureForKey(const std::string& name);
    void removeTexture(Texture2D* texture);
    void reloadAllTextures();

    std::size_t textureCount() const { return textures_.size(); }
    // One line per texture: "name" WxH refs=N (N counts the cache's own reference).
    std::string describe() const;

private:
    std::map<std::string, RefPtr<Texture2D>> textures_;
};

}  // namespace engine
