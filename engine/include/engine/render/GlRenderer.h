#pragma once
// The renderer over OpenGL ES 2.0. It draws into the GL context current on the calling thread (the
// host's surface on a device, an SDL window on the desktop, an EGL context in tests) and into the
// framebuffer bound there when each frame begins; render textures draw into framebuffer objects of
// the same context. Points land on the same pixels as under the software renderer, quads are
// batched while texture and blend mode stay the same (one draw call per batch), and a texture is
// uploaded when it is first drawn and again when it changes.
//
// GL objects belong to one context. When the surface is re-created, contextReplaced() forgets them
// (their names mean nothing in the new context) and frames make them again as they need them. A
// frame begun with no current context, or whose context goes away mid-frame, draws nothing more and
// logs one line; GL errors are cleared before a frame ends, so the host never finds one of ours.

#include <engine/render/FrameRenderer.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GlDevice;

struct GlShaderSources {
    std::string vertex;
    std::string fragment;
    // The shaders every frame draws with: a textured, tinted quad in target pixels.
    static GlShaderSources standard();
};

struct GlRendererOptions {
    // The context current on this thread, null when there is none; how a lost or replaced context
    // is noticed. Null here means EGL's (eglGetCurrentContext).
    const void* (*currentContext)() = nullptr;
    GlShaderSources shaders = GlShaderSources::standard();
};

class GlRenderer final : public FrameRenderer {
public:
    // Textures not drawn for this many frames are deleted from the context.
    static constexpr std::uint64_t kKeepUnusedTextureFrames = 60;

    // A renderer of the screen: the framebuffer bound at each beginFrame, widthPx x heightPx. No
    // GL call is made here, so it may be created before any context exists.
    static std::unique_ptr<GlRenderer> create(int widthPx, int heightPx);
    static std::unique_ptr<GlRenderer> create(int widthPx, int heightPx, GlRendererOptions options);
    ~GlRenderer() override;

    // The surface's new size.
    void resize(int widthPx, int heightPx);
    // Makes the context's shared GL objects now; false (logged once) when no context is current or
    // the shaders do not build.
    bool prepare();
    // The current context is a new one: every GL object is forgotten, none deleted.
    void contextReplaced();

    using FrameRenderer::beginFrame;
    void beginFrame() override;
    void clear(Color4B color) override;
    // Draws what is batched; a screen renderer also leaves its framebuffer bound for the host.
    void endFrame() override;
    Image readFrame() override;
    bool loadFrame(const Image& picture) override;
    int widthPx() const override { return width_; }
    int heightPx() const override { return height_; }

    void drawQuad(const TexturedQuad& quad) override;
    void drawSolidRect(const Rect& local, const AffineTransform& nodeToWorld, Color4B color) override;
    void drawTriangles(const TexturedTriangles& mesh) override;
    void drawParticles(const ParticleMesh& mesh) override;

    std::unique_ptr<FrameRenderer> makeCanvas(int widthPx, int heightPx) override;
    const void* canvasFamily() const override;
    bool isLost() const override;
    bool canLosePicture() const override { return true; }
    void showPictureAs(Texture2D& texture) override;

    // Since the screen's frame began, its canvases' drawing included: draw calls, and texture
    // bindings that changed the bound texture.
    std::size_t drawCalls() const;
    std::size_t textureBinds() const;
    // GL textures and framebuffers the context holds for this renderer and its canvases.
    std::size_t glObjectCount() const;
    // Whether the frame under way draws (false: no context, a lost one, or no usable shaders).
    bool drawing() const;

private:
    struct Vertex {
        float x, y, u, v;
        std::uint8_t r, g, b, a;
    };

    GlRenderer(std::shared_ptr<GlDevice> device, bool canvas, int widthPx, int heightPx);
    bool openCanvas();
    void bindTarget();
    void useBatch(unsigned texture, int mode, std::size_t vertices);
    void addQuad(const Vec2 (&corners)[4], const Vec2 (&uv)[4], Color4B color);
    void flush();
    void forgetBatch();
    Image readPixels();

    std::shared_ptr<GlDevice> device_;
    bool canvas_;
    int width_;
    int height_;
    unsigned hostFramebuffer_ = 0;  // screen: bound when the frame began
    // Canvas: its framebuffer and picture, made in the device's epoch canvasEpoch_.
    unsigned framebuffer_ = 0;
    unsigned picture_ = 0;
    std::uint64_t canvasEpoch_ = 0;
    bool canvasFailed_ = false;
    bool workOpen_ = false;  // a canvas's frame is under way

    unsigned batchTexture_ = 0;
    int batchMode_ = 0;
    std::vector<Vertex> vertices_;
    std::vector<std::uint16_t> indices_;

    friend class GlDevice;
};

}  // namespace engine
