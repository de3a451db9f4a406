#pragma once
// Textures by name. A texture stays while the cache holds it; "unused" ones are those only the
// cache still references.

#include <engine/base/Ref.h>
#include <engine/resources/Texture2D.h>

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {

class TextureCache {
public:
    TextureCache() = default;
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // Never null: a missing file is cached as the missing texture, so its log line appears once.
    // Looking up a cached picture makes no copy of its name.
    Texture2D* addImage(std::string_view file);
    Texture2D* textureForKey(std::string_view name) const;

    void removeAllTextures();
    void removeUnusedTextures();
    void removeTextureForKey(const std::string& name);
    void removeTexture(Texture2D* texture);
    void reloadAllTextures();

    std::size_t textureCount() const { return textures_.size(); }
    // One line per texture: "name" WxH refs=N (N counts the cache's own reference).
    std::string describe() const;

private:
    std::map<std::string, RefPtr<Texture2D>, std::less<>> textures_;
};

}  // namespace engine
