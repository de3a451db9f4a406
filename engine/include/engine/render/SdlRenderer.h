#pragma once
// The renderer over SDL_Renderer. It draws in the target's pixels: points go through a view
// mapping (by default the director's design-to-frame fit, read at each beginFrame), so textures are
// sampled at their own resolution and stay sharp at any scale. Quads are batched while texture and
// blend mode stay the same. One code path serves a window and an off-screen surface.
//
// A frame: beginFrame, the draws (Director::drawScene, or Director::tick with this as the
// director's renderer), endFrame. On a window, read or save the frame before endFrame presents it.

#include <engine/render/FrameRenderer.h>

#include <SDL_render.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class SdlTextureCache;
struct RasterVertex;

class SdlRenderer final : public FrameRenderer {
public:
    // Copies of textures not drawn for this many frames are freed (that is how copies of dead
    // textures go).
    static constexpr std::uint64_t kKeepUnusedTextureFrames = 60;

    // A software renderer over its own RGBA surface: needs no display. Null when SDL refuses.
    static std::unique_ptr<SdlRenderer> createOffscreen(int widthPx, int heightPx);
    // The same, as a render texture's canvas: one point is one pixel.
    static std::unique_ptr<SdlRenderer> createCanvas(int widthPx, int heightPx);
    // Accelerated when the window's driver offers it, software otherwise. Null when neither works.
    static std::unique_ptr<SdlRenderer> createForWindow(SDL_Window* window);
    ~SdlRenderer() override;

    using FrameRenderer::beginFrame;
    void beginFrame() override;
    void clear(Color4B color) override;
    // Draws what is batched; presents when the target is a window.
    void endFrame() override;

    Image readFrame() override;
    bool loadFrame(const Image& picture) override;

    void drawQuad(const TexturedQuad& quad) override;
    void drawSolidRect(const Rect& local, const AffineTransform& nodeToWorld, Color4B color) override;
    void drawTriangles(const TexturedTriangles& mesh) override;

    int widthPx() const override { return width_; }
    int heightPx() const override { return height_; }
    bool isWindow() const { return window_ != nullptr; }
    SDL_Renderer* sdlRenderer() const { return renderer_; }
    // SDL draw calls issued since beginFrame, for checking that batching holds.
    std::size_t drawCalls() const { return drawCalls_; }
    std::size_t cachedTextureCount() const;
    // An SDL surface over picture's own bytes (no copy), to be freed before the picture changes
    // or goes; null when SDL refuses.
    static SDL_Surface* viewOf(const Image& picture);

private:
    struct SurfaceDeleter {
        void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    };
    using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

    SdlRenderer(SDL_Renderer* renderer, SDL_Window* window, SurfacePtr target, int width, int height);
    void useBatch(SDL_Texture* texture, SDL_BlendMode mode);
    void addQuad(const Vec2 (&corners)[4], const Vec2 (&uv)[4], Color4B color);
    // The quad as it is where SDL draws it right, else the part of it that shows, in pieces that fit.
    void addFittedQuad(const Vec2 (&corners)[4], const Vec2 (&uv)[4], Color4B color, int textureW,
                       int textureH);
    // Triangles of three vertices each, none shared, so SDL never takes two of them for a rectangle.
    void addTriangles(const std::vector<RasterVertex>& vertices, Color4B color);
    void flush();

    SDL_Renderer* renderer_ = nullptr;
    SDL_Window* window_ = nullptr;  // not owned
    SurfacePtr target_;             // the off-screen surface, when there is no window
    int width_ = 0;
    int height_ = 0;
    bool isCanvas_ = false;
    std::unique_ptr<SdlTextureCache> textures_;
    std::uint64_t frame_ = 0;
    std::size_t drawCalls_ = 0;

    // The batch: vertices and indices reused from frame to frame.
    SDL_Texture* batchTexture_ = nullptr;
    SDL_BlendMode batchMode_ = SDL_BLENDMODE_BLEND;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace engine
