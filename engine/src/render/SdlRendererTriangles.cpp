#include "SdlTextureCache.h"

#include <engine/render/SdlBlendMode.h>
#include <engine/render/SdlRenderer.h>
#include <engine/resources/Texture2D.h>

#include <algorithm>

namespace engine {

// Grid meshes go into the batch as they are: SDL_RenderGeometry takes triangles directly.
void SdlRenderer::drawTriangles(const TexturedTriangles& mesh) {
    const BlendMode blend = blendModeOf(mesh.blend);
    if (!mesh.texture || drawsNothing(mesh.color, blend)) return;
    const SDL_BlendMode mode = toSdlBlendMode(blend);
    if (!textures_->isCurrent(*mesh.texture)) flush();
    const SdlTextureCache::Entry* entry = textures_->find(*mesh.texture, frame_);
    if (!entry) return;
    useBatch(entry->texture, mode);
    const int first = static_cast<int>(vertices_.size());
    const SDL_Color color{mesh.color.r, mesh.color.g, mesh.color.b, mesh.color.a};
    const auto w = static_cast<float>(entry->width), h = static_cast<float>(entry->height);
    for (const MeshVertex& v : mesh.vertices) {
        const Vec2 p = view_.toPixels(mesh.nodeToWorld.apply(v.local));
        vertices_.push_back(SDL_Vertex{SDL_FPoint{p.x, p.y}, color,
                                       // SDL refuses the whole batch over one coordinate outside [0, 1].
                                       SDL_FPoint{std::clamp(v.texturePixel.x / w, 0.0f, 1.0f),
                                                  std::clamp(v.texturePixel.y / h, 0.0f, 1.0f)}});
    }
    for (int i : mesh.indices) indices_.push_back(first + i);
}

}  // namespace engine
