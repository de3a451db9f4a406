/*
 * Adds a mesh to the batch SdlRenderer's quads use, with its vertices mapped to target pixels and
 * texture coordinates, so neighbouring quads and meshes of one texture and blend mode go out in a
 * single draw call.
 */
#include "QuadGeometry.h"
#include "SdlTextureCache.h"

#include <engine/render/SdlBlendMode.h>
#include <engine/render/SdlRenderer.h>
#include <engine/resources/Texture2D.h>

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
    // Read after useBatch(), whose flush may have emptied the vertices. The mesh's indices count
    // from its own first vertex, so with 12 vertices waiting its index 3 becomes 15.
    const int first = static_cast<int>(vertices_.size());
    const SDL_Color color{mesh.color.r, mesh.color.g, mesh.color.b, mesh.color.a};
    for (const MeshVertex& v : mesh.vertices) {
        const MappedVertex m = mapMeshVertex(v, mesh.nodeToWorld, view_, entry->width, entry->height);
        vertices_.push_back(SDL_Vertex{SDL_FPoint{m.pixel.x, m.pixel.y}, color, SDL_FPoint{m.uv.x, m.uv.y}});
    }
    for (int i : mesh.indices) indices_.push_back(first + i);
}

}  // namespace engine
