/*
 * Keeps one owning reference per file name, loading on the first request and handing out borrowed
 * pointers. Removal drops just the cache's reference, so a texture held elsewhere lives on, but a
 * later request for its name loads a second one.
 */
#include <engine/resources/TextureCache.h>

#include <cstdio>

namespace engine {

TextureCache::~TextureCache() = default;

Texture2D* TextureCache::addImage(std::string_view file) {
    auto it = textures_.find(file);
    if (it == textures_.end()) {
        // The map needs its own string; it is moved there only after load has read it.
        std::string name(file);
        RefPtr<Texture2D> texture = Texture2D::load(name);
        it = textures_.emplace(std::move(name), std::move(texture)).first;
    }
    return it->second.get();
}

Texture2D* TextureCache::textureForKey(std::string_view name) const {
    const auto it = textures_.find(name);
    return it == textures_.end() ? nullptr : it->second.get();
}

void TextureCache::removeAllTextures() {
    textures_.clear();
}

void TextureCache::removeUnusedTextures() {
    // A count of 1 is the cache's own reference.
    std::erase_if(textures_, [](const auto& entry) { return entry.second->referenceCount() == 1; });
}

void TextureCache::removeTextureForKey(const std::string& name) {
    if (const auto it = textures_.find(name); it != textures_.end()) textures_.erase(it);
}

void TextureCache::removeTexture(Texture2D* texture) {
    if (!texture) return;
    std::erase_if(textures_, [texture](const auto& entry) { return entry.second.get() == texture; });
}

void TextureCache::reloadAllTextures() {
    for (auto& entry : textures_) entry.second->reload();
}

std::string TextureCache::describe() const {
    std::string out;
    for (const auto& [name, texture] : textures_) {
        // The name stays out of the fixed buffer, so a long one is not cut.
        char line[64];
        std::snprintf(line, sizeof line, "\" %dx%d refs=%u", texture->getPixelsWide(),
                      texture->getPixelsHigh(), texture->referenceCount());
        out += "\"" + name + line + "\n";
    }
    return out;
}

}  // namespace engine
