#pragma once
// What nodes draw through. Nodes hand over world-space geometry; the renderer decides how to put
// it on a target (window, off-screen surface, render texture) or merely counts it.

#include <engine/base/Geometry.h>

#include <cstddef>
#include <memory>
#include <span>

namespace engine {

class FrameRenderer;
class Texture2D;

enum class BlendFactor {
    Zero,
    One,
    SrcAlpha,
    OneMinusSrcAlpha,
    DstAlpha,
    OneMinusDstAlpha,
    SrcColor,
    OneMinusSrcColor,
    DstColor,
    OneMinusDstColor
};

struct BlendFunc {
    BlendFactor src = BlendFactor::One;
    BlendFactor dst = BlendFactor::OneMinusSrcAlpha;
    static constexpr BlendFunc alphaPremultiplied() {
        return {BlendFactor::One, BlendFactor::OneMinusSrcAlpha};
    }
    static constexpr BlendFunc alphaNonPremultiplied() {
        return {BlendFactor::SrcAlpha, BlendFactor::OneMinusSrcAlpha};
    }
    static constexpr BlendFunc additive() { return {BlendFactor::SrcAlpha, BlendFactor::One}; }
    constexpr bool operator==(const BlendFunc&) const = default;
};

struct TexturedQuad {
    Texture2D* texture = nullptr;
    Rect texturePixels;           // source rectangle in the texture, in pixels, origin top left
    bool textureRotated = false;  // source stored turned 90 degrees clockwise (sprite sheets)
    bool flipX = false, flipY = false;
    Rect local;  // destination rectangle in node space
    AffineTransform nodeToWorld;
    Color4B color;  // tint and opacity
    BlendFunc blend = BlendFunc::alphaNonPremultiplied();
};

struct MeshVertex {
    Vec2 local;         // node space
    Vec2 texturePixel;  // in the texture, in pixels, origin top left
};

// A textured mesh of quadrilateral cells, each cell two triangles sharing one diagonal: indices
// come six to a cell as (a b c) (a c d), with a, b, c, d its corners round the cell. Grids draw
// their deformed pictures this way.
struct TexturedTriangles {
    Texture2D* texture = nullptr;
    std::span<const MeshVertex> vertices;
    std::span<const int> indices;
    AffineTransform nodeToWorld;
    Color4B color;
    BlendFunc blend = BlendFunc::alphaNonPremultiplied();
};

// One emitter's particles, handed over in one call: squares of one texture region and blend, each
// of side `size` centred on the origin of its own transform.
struct ParticleQuad {
    AffineTransform nodeToWorld;
    float size = 0;
    Color4B color;
    Rect local() const { return Rect(-size / 2, -size / 2, size, size); }
};

struct ParticleMesh {
    Texture2D* texture = nullptr;
    Rect texturePixels;  // as in TexturedQuad
    BlendFunc blend = BlendFunc::alphaNonPremultiplied();
    std::span<const ParticleQuad> quads;
};

class Renderer {
public:
    Renderer() = default;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    virtual ~Renderer();

    virtual void drawQuad(const TexturedQuad& quad) = 0;
    virtual void drawSolidRect(const Rect& local, const AffineTransform& nodeToWorld, Color4B color) = 0;
    // Renderers that cannot rasterise triangles get this default: each cell becomes one quad under
    // the affine map that fits its four corners best (exact for parallelograms, which covers every
    // moved, scaled or sheared tile).
    virtual void drawTriangles(const TexturedTriangles& mesh);
    // The default draws each particle as the quad it is.
    virtual void drawParticles(const ParticleMesh& mesh);

    // An off-screen canvas of w x h pixels whose pictures this renderer draws without a copy (render
    // textures draw into one), one point a pixel; null when none can be made. The default is a
    // software canvas over SDL on the desktop, and none on a device.
    virtual std::unique_ptr<FrameRenderer> makeCanvas(int widthPx, int heightPx);
    // Canvases of one family can show each other's pictures directly; a canvas of another family
    // has to go through the picture's pixels.
    virtual const void* canvasFamily() const;

    // The renderer whose canvases drawing outside any frame uses (a touch handler drawing into a
    // render texture): the last one that began a frame on a screen and still exists, else one that
    // makes software canvases.
    static Renderer& canvasSource();

protected:
    // Screen renderers call this as each frame begins.
    void becomeCanvasSource();
};

// Draws nothing; counts what it was given. Used where only the walk of the scene matters.
class CountingRenderer final : public Renderer {
public:
    void drawQuad(const TexturedQuad&) override { ++quads; }
    void drawSolidRect(const Rect&, const AffineTransform&, Color4B) override { ++rects; }
    void drawParticles(const ParticleMesh& mesh) override { quads += mesh.quads.size(); }
    std::size_t quads = 0;
    std::size_t rects = 0;
};

}  // namespace engine
