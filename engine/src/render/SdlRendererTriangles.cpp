/*
 * Puts textured triangle meshes into the same batch as the quads. The mesh's vertices are mapped
 * and appended once, and triangles that SDL can draw refer to them by index. The others are cut
 * into pieces, gathered in one list and appended last, so they draw after the mesh's remaining
 * triangles.
 */
#include "QuadGeometry.h"
#include "RasterFit.h"
#include "SdlTextureCache.h"

#include <engine/render/SdlBlendMode.h>
#include <engine/render/SdlRenderer.h>
#include <engine/resources/Texture2D.h>

namespace engine {

namespace {

RasterVertex toRaster(const SDL_Vertex& v) {
    return {Vec2(v.position.x, v.position.y), Vec2(v.tex_coord.x, v.tex_coord.y)};
}

}  // namespace

// Grid meshes go into the batch as they are (SDL_RenderGeometry takes triangles directly), but for
// the triangles SDL would get wrong, which go in as the pieces of them that show.
void SdlRenderer::drawTriangles(const TexturedTriangles& mesh) {
    const BlendMode blend = blendModeOf(mesh.blend);
    if (!mesh.texture || drawsNothing(mesh.color, blend)) return;
    const SDL_BlendMode mode = toSdlBlendMode(blend);
    // Has to precede find, whose upload may rewrite or destroy the copy that waiting vertices
    // still use.
    if (!textures_->isCurrent(*mesh.texture)) flush();
    const SdlTextureCache::Entry* entry = textures_->find(*mesh.texture, frame_);
    if (!entry) return;
    useBatch(entry->texture, mode);
    // Read after useBatch, whose flush may empty vertices_. Mesh indices count from 0, so with 40
    // vertices waiting, mesh index 2 becomes 42.
    const int first = static_cast<int>(vertices_.size());
    const SDL_Color color{mesh.color.r, mesh.color.g, mesh.color.b, mesh.color.a};
    for (const MeshVertex& v : mesh.vertices) {
        const MappedVertex m = mapMeshVertex(v, mesh.nodeToWorld, view_, entry->width, entry->height);
        vertices_.push_back(SDL_Vertex{SDL_FPoint{m.pixel.x, m.pixel.y}, color, SDL_FPoint{m.uv.x, m.uv.y}});
    }
    const RasterTarget target{width_, height_, entry->width, entry->height};
    const auto vertexCount = static_cast<int>(mesh.vertices.size());
    auto inMesh = [&](int i) { return i >= 0 && i < vertexCount; };
    std::vector<RasterVertex> pieces;
    std::size_t i = 0;
    for (; i + 3 <= mesh.indices.size(); i += 3) {
        const int* ix = mesh.indices.data() + i;
        if (inMesh(ix[0]) && inMesh(ix[1]) && inMesh(ix[2])) {
            const RasterVertex a = toRaster(vertices_[static_cast<std::size_t>(first + ix[0])]);
            const RasterVertex b = toRaster(vertices_[static_cast<std::size_t>(first + ix[1])]);
            const RasterVertex c = toRaster(vertices_[static_cast<std::size_t>(first + ix[2])]);
            if (!triangleFits(a, b, c, target)) {
                fitTriangle(a, b, c, target, pieces);
                // Skips the index push below, so an ill-fitting triangle is drawn by its pieces
                // alone.
                continue;
            }
        }
        for (int k = 0; k < 3; ++k) indices_.push_back(first + ix[k]);
    }
    for (; i < mesh.indices.size(); ++i) indices_.push_back(first + mesh.indices[i]);
    if (!pieces.empty()) addTriangles(pieces, mesh.color);
}

}  // namespace engine
