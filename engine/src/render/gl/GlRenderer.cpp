/*
 * Quads, rectangles, meshes and particles become vertices in target pixels and gather in a batch,
 * which goes to GL in one draw call when the texture or blending changes, when it is full, or
 * before the target is cleared, read, loaded or its frame ends. The same class serves the screen
 * and its canvases; they share one GlDevice, and with it the context, the GL state and the texture
 * copies. Drawing calls count only while the device is drawing, so they belong between beginFrame
 * and endFrame. Clearing, reading and loading open their own work on the device.
 */
#include <engine/render/BlendMode.h>
#include <engine/render/GlRenderer.h>
#include <engine/resources/Texture2D.h>
#include <engine/services/Log.h>

#include "GlDevice.h"
#include "render/QuadGeometry.h"

#include <algorithm>
#include <cstring>

namespace engine {

namespace {

// Indices are 16 bits wide in GL ES 2.
constexpr std::size_t kMostVertices = 65536;
constexpr std::size_t kReservedQuads = 1024;

// Canvas operations outside a canvas's frame (a read-back, a load) check the context as a frame
// would, and clear what they leave behind.
class Work {
public:
    // The destructor ends the work even when beginWork returned false, because the device wants
    // every begin ended. Callers still have to ask ok() before they touch GL.
    explicit Work(GlDevice& device) : device_(device), ok_(device.beginWork()) {}
    ~Work() { device_.endWork(); }
    Work(const Work&) = delete;
    Work& operator=(const Work&) = delete;
    bool ok() const { return ok_; }

private:
    GlDevice& device_;
    bool ok_;
};

// w x h pixels of picture from its top left, packed row after row.
std::vector<std::uint8_t> packedRows(const Image& picture, int w, int h) {
    std::vector<std::uint8_t> rows(static_cast<std::size_t>(w) * h * 4);
    // Each row is copied by itself, which leaves out the source pixels right of w. With w = 300,
    // row y starts at byte y * 1200 of the result, however wide the picture is.
    for (int y = 0; y < h; ++y)
        std::memcpy(&rows[static_cast<std::size_t>(y) * w * 4], picture.row(y),
                    static_cast<std::size_t>(w) * 4);
    return rows;
}

}  // namespace

std::unique_ptr<GlRenderer> GlRenderer::create(int widthPx, int heightPx) {
    return create(widthPx, heightPx, GlRendererOptions{});
}

std::unique_ptr<GlRenderer> GlRenderer::create(int widthPx, int heightPx, GlRendererOptions options) {
    if (widthPx <= 0 || heightPx <= 0) return nullptr;
    return std::unique_ptr<GlRenderer>(
        new GlRenderer(std::make_shared<GlDevice>(std::move(options)), false, widthPx, heightPx));
}

GlRenderer::GlRenderer(std::shared_ptr<GlDevice> device, bool canvas, int widthPx, int heightPx)
    : device_(std::move(device)), canvas_(canvas), width_(widthPx), height_(heightPx) {
    if (canvas_) setFixedView(ViewMapping::pointsAsPixels(static_cast<float>(heightPx)));
    vertices_.reserve(kReservedQuads * 4);
    indices_.reserve(kReservedQuads * 6);
    // The device keeps this plain pointer so that flushAll can reach the renderer; the destructor
    // has to take it out again.
    device_->add(this);
}

GlRenderer::~GlRenderer() {
    // What is still pending is dropped, not drawn.
    forgetBatch();
    if (canvas_) {
        // A canvas destroyed between beginFrame and endFrame still owes the device one endWork.
        if (workOpen_) device_->endWork();
        device_->retire(framebuffer_, picture_, canvasEpoch_);
    }
    device_->remove(this);
}

void GlRenderer::resize(int widthPx, int heightPx) {
    // A canvas keeps the size it was made with, since its picture is allocated only once per
    // context. A screen only notes the new numbers, and bindTarget hands them to GL at the next
    // flush or clear.
    if (canvas_ || widthPx <= 0 || heightPx <= 0) return;
    width_ = widthPx;
    height_ = heightPx;
}

bool GlRenderer::prepare() {
    return device_->prepare();
}

void GlRenderer::contextReplaced() {
    device_->contextReplaced();
}

void GlRenderer::beginFrame() {
    if (canvas_) {
        // A second beginFrame without an endFrame must not open the work twice, as endFrame closes
        // it only once.
        if (!workOpen_) {
            workOpen_ = true;
            device_->beginWork();
        }
        // Pictures about to change may be in other renderers' batches.
        device_->flushAll();
        openCanvas();
        takeView();
        return;
    }
    becomeCanvasSource();
    if (device_->beginScreenFrame()) {
        // The host may show its screen through a framebuffer other than 0, so the bound one is
        // asked for each frame; bindTarget draws into it and endFrame binds it again.
        GLint bound = 0;
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
        hostFramebuffer_ = static_cast<unsigned>(bound);
    }
    takeView();
}

// A canvas's framebuffer and picture are made on first use in each context.
bool GlRenderer::openCanvas() {
    if (!device_->drawing()) return false;
    // One attempt is made per epoch. A canvas that failed stays failed, without logging again,
    // until the context is replaced.
    if (canvasEpoch_ == device_->epoch()) return !canvasFailed_;
    // Names from an older context are gone with it.
    framebuffer_ = picture_ = 0;
    canvasFailed_ = false;
    canvasEpoch_ = device_->epoch();
    const int limit = device_->textureSizeLimit();
    if (width_ > limit || height_ > limit) {
        log("GlRenderer: a canvas of %d x %d is over this GL's limit of %d: nothing is drawn into it", width_,
            height_, limit);
        canvasFailed_ = true;
        return false;
    }
    GlState& state = device_->state();
    glGenTextures(1, &picture_);
    // Binding goes through GlState, not straight to GL, so that its record of what is bound stays
    // true for the renderers sharing it.
    state.bindTexture(picture_);
    setNearestSampling();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glGenFramebuffers(1, &framebuffer_);
    state.bindFramebuffer(framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture_, 0);
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        log("GlRenderer: a canvas of %d x %d cannot be drawn into (framebuffer status 0x%04x)", width_,
            height_, status);
        canvasFailed_ = true;
        device_->retire(framebuffer_, picture_, canvasEpoch_);
        // With the names at 0, the destructor does not retire the same objects a second time.
        framebuffer_ = picture_ = 0;
        return false;
    }
    // A new canvas is transparent, as a software one is.
    glClearColor(0, 0, 0, 0);
    // The picture was allocated without pixels, so its contents are undefined until this clear,
    // which acts on the framebuffer bound above.
    glClear(GL_COLOR_BUFFER_BIT);
    return true;
}

// Called before each draw and clear, because another renderer on the same device may have set its
// own target since. GlState passes on only what changed.
void GlRenderer::bindTarget() {
    GlState& state = device_->state();
    state.bindFramebuffer(canvas_ ? framebuffer_ : hostFramebuffer_);
    state.setTarget(device_->program(), width_, height_, canvas_);
}

void GlRenderer::clear(Color4B color) {
    // Quads drawn before the clear must reach GL before it, or they would appear on top of the
    // cleared target.
    flush();
    // Other renderers may have pending quads that sample this canvas's picture; they have to be
    // drawn while it still holds the old contents.
    if (canvas_) device_->flushAll();
    Work work(*device_);
    if (!work.ok() || (canvas_ && !openCanvas())) return;
    bindTarget();
    glClearColor(color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, color.a / 255.0f);
    glClear(GL_COLOR_BUFFER_BIT);
}

void GlRenderer::endFrame() {
    // The batch has to go while the work or the screen's frame is still open: once drawing has
    // stopped, flush discards it.
    flush();
    if (canvas_) {
        if (workOpen_) {
            workOpen_ = false;
            device_->endWork();
        }
        return;
    }
    // The host finds its own framebuffer bound.
    if (device_->stillDrawing()) device_->state().bindFramebuffer(hostFramebuffer_);
    device_->endScreenFrame();
}

Image GlRenderer::readFrame() {
    flush();
    Work work(*device_);
    if (!work.ok() || (canvas_ && !openCanvas())) return {};
    // The pixels are read before work is destroyed, so the context and the target are still in use
    // as checked. An empty Image means that the read failed.
    return readPixels();
}

Image GlRenderer::readPixels() {
    Image frame = Image::uninitialized(width_, height_);
    if (!frame) return {};
    device_->state().bindFramebuffer(canvas_ ? framebuffer_ : hostFramebuffer_);
    // Straight into the picture (its rows are packed, as GL writes them with a pack alignment of 1):
    // a kept canvas is read back after every stroke.
    const std::size_t rowBytes = frame.rowBytes();
    std::uint8_t* pixels = frame.data();
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    if (const GLenum error = glGetError(); error != GL_NO_ERROR) {
        log("GlRenderer: cannot read the frame back: GL error 0x%04x", error);
        return {};
    }
    // GL reads rows from the bottom of the target; a canvas keeps its top row there, a screen's
    // rows are turned over.
    if (!canvas_) {
        std::vector<std::uint8_t> row(rowBytes);
        // Rows are swapped in pairs from the outside in. With a height of 5, rows 0 and 4 and then
        // 1 and 3 change places, and row 2 stays.
        for (int top = 0, bottom = height_ - 1; top < bottom; ++top, --bottom) {
            std::uint8_t* a = pixels + static_cast<std::size_t>(top) * rowBytes;
            std::uint8_t* b = pixels + static_cast<std::size_t>(bottom) * rowBytes;
            std::memcpy(row.data(), a, rowBytes);
            std::memcpy(a, b, rowBytes);
            std::memcpy(b, row.data(), rowBytes);
        }
    }
    return frame;
}

bool GlRenderer::loadFrame(const Image& picture) {
    if (picture.empty()) return false;
    flush();
    device_->flushAll();
    Work work(*device_);
    if (!work.ok() || (canvas_ && !openCanvas())) return false;
    // Only the overlap at the top left is loaded. On a smaller picture, the rest of the target
    // keeps what it had.
    const int w = std::min(width_, picture.width()), h = std::min(height_, picture.height());
    // A picture as wide as the target is packed already; a wider one is cropped.
    std::vector<std::uint8_t> cropped;
    const std::uint8_t* rows = picture.data();
    // GL ES 2 has no setting for a source row longer than the upload, so extra width must be cut
    // out first. Extra height needs no copy: GL reads only the first h rows.
    if (w != picture.width()) {
        cropped = packedRows(picture, w, h);
        rows = cropped.data();
    }
    GlState& state = device_->state();
    if (canvas_) {
        // The picture's top row is the canvas's first.
        state.bindTexture(picture_);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rows);
        return true;
    }
    // A screen takes the picture as one quad drawn with blending off.
    GLuint texture = 0;
    glGenTextures(1, &texture);
    state.bindTexture(texture);
    setNearestSampling();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rows);
    const auto fw = static_cast<float>(w), fh = static_cast<float>(h);
    const Vec2 corners[4] = {Vec2(0, 0), Vec2(fw, 0), Vec2(fw, fh), Vec2(0, fh)};
    const Vec2 uv[4] = {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)};
    // The corners are already target pixels, so the view plays no part and the picture lands at
    // its own size.
    useBatch(texture, GlState::kReplace, 4);
    addQuad(corners, uv, Color4B{255, 255, 255, 255});
    // The batch holds only the texture's name, so it must be drawn before the texture is deleted
    // below.
    flush();
    state.deleted(texture, 0);
    glDeleteTextures(1, &texture);
    return true;
}

// Makes room for vertices more under one texture and mode; call it right before adding them. At
// 65532 vertices a quad still fits, its last index being 65535; at 65533 or more the batch is
// flushed first.
void GlRenderer::useBatch(unsigned texture, int mode, std::size_t vertices) {
    if (texture != batchTexture_ || mode != batchMode_ || vertices_.size() + vertices > kMostVertices)
        flush();
    batchTexture_ = texture;
    batchMode_ = mode;
}

void GlRenderer::addQuad(const Vec2 (&corners)[4], const Vec2 (&uv)[4], Color4B color) {
    // Fits 16 bits because useBatch has just made room for the four vertices.
    const auto first = static_cast<std::uint16_t>(vertices_.size());
    for (int i = 0; i < 4; ++i)
        vertices_.push_back(
            Vertex{corners[i].x, corners[i].y, uv[i].x, uv[i].y, color.r, color.g, color.b, color.a});
    // Two triangles share the diagonal from corner 0 to corner 2. With first = 8 the indices are
    // 8, 9, 10 and 8, 10, 11.
    for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(static_cast<std::uint16_t>(first + i));
}

void GlRenderer::flush() {
    // If the context is lost or the canvas cannot be opened, the batch is emptied below without
    // being drawn, so its texture names are not carried into a later context.
    if (!indices_.empty() && device_->stillDrawing() && (!canvas_ || openCanvas())) {
        bindTarget();
        GlState& state = device_->state();
        state.bindTexture(batchTexture_);
        state.setBlend(batchMode_);
        const GLsizei stride = sizeof(Vertex);
        // GL is given addresses inside vertices_ and reads them during glDrawElements, so the
        // vector must not change between these calls. GL_TRUE for the colour maps bytes 0 to 255
        // onto 0 to 1.
        glVertexAttribPointer(GlProgram::kPosition, 2, GL_FLOAT, GL_FALSE, stride, &vertices_[0].x);
        glVertexAttribPointer(GlProgram::kTexCoord, 2, GL_FLOAT, GL_FALSE, stride, &vertices_[0].u);
        glVertexAttribPointer(GlProgram::kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, &vertices_[0].r);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices_.size()), GL_UNSIGNED_SHORT,
                       indices_.data());
        ++state.drawCalls;
    }
    vertices_.clear();
    indices_.clear();
}

void GlRenderer::forgetBatch() {
    vertices_.clear();
    indices_.clear();
    batchTexture_ = 0;
}

void GlRenderer::drawQuad(const TexturedQuad& quad) {
    const BlendMode mode = blendModeOf(quad.blend);
    if (drawsNothing(quad.color, mode) || !device_->drawing()) return;
    GLuint texture = device_->whiteTexture();
    Vec2 uv[4];
    if (quad.texture) {
        int w = 0, h = 0;
        // Asked before the quad is added: uploading a changed texture first flushes the pending
        // batches, whose quads must still sample the old pixels.
        texture = device_->textureFor(*quad.texture, w, h);
        if (!texture) return;
        textureCoordsOf(quad, w, h, uv);
    }
    Vec2 corners[4];
    cornersOf(quad.local, quad.nodeToWorld, view_, corners);
    useBatch(texture, static_cast<int>(mode), 4);
    addQuad(corners, uv, quad.color);
}

void GlRenderer::drawSolidRect(const Rect& local, const AffineTransform& nodeToWorld, Color4B color) {
    if (drawsNothing(color, BlendMode::Blend) || !device_->drawing()) return;
    Vec2 corners[4];
    cornersOf(local, nodeToWorld, view_, corners);
    const Vec2 uv[4];
    useBatch(device_->whiteTexture(), static_cast<int>(BlendMode::Blend), 4);
    addQuad(corners, uv, color);
}

// Grid meshes go into the batch as they are; only a mesh too large for 16-bit indices goes
// through the quads of the default.
void GlRenderer::drawTriangles(const TexturedTriangles& mesh) {
    const BlendMode mode = blendModeOf(mesh.blend);
    if (!mesh.texture || drawsNothing(mesh.color, mode) || !device_->drawing()) return;
    // A mesh has to fit into one batch, since its indices count from its own first vertex. One of
    // 65535 vertices fits an empty batch; from 65536 on the default takes over.
    if (mesh.vertices.size() >= kMostVertices) {
        Renderer::drawTriangles(mesh);
        return;
    }
    int w = 0, h = 0;
    const GLuint texture = device_->textureFor(*mesh.texture, w, h);
    if (!texture) return;
    useBatch(texture, static_cast<int>(mode), mesh.vertices.size());
    // Read after useBatch, which may have emptied the batch. With 100 vertices already there, the
    // mesh's index 2 becomes 102.
    const std::size_t first = vertices_.size();
    const Color4B c = mesh.color;
    for (const MeshVertex& v : mesh.vertices) {
        const MappedVertex m = mapMeshVertex(v, mesh.nodeToWorld, view_, w, h);
        vertices_.push_back(Vertex{m.pixel.x, m.pixel.y, m.uv.x, m.uv.y, c.r, c.g, c.b, c.a});
    }
    const std::size_t count = mesh.vertices.size();
    // Indices left over after the last whole triangle are ignored: 8 of them give two triangles.
    for (std::size_t t = 0; t + 3 <= mesh.indices.size(); t += 3) {
        const int* corner = &mesh.indices[t];
        // An index outside the mesh would pick up another shape's vertex or read past the array,
        // so the whole triangle is left out.
        if (std::any_of(corner, corner + 3,
                        [count](int i) { return i < 0 || static_cast<std::size_t>(i) >= count; }))
            continue;
        for (int i = 0; i < 3; ++i) indices_.push_back(static_cast<std::uint16_t>(first + corner[i]));
    }
}

// A mesh's particles share one texture region and blend: they are resolved once, at the first
// particle that shows.
void GlRenderer::drawParticles(const ParticleMesh& mesh) {
    const BlendMode mode = blendModeOf(mesh.blend);
    GLuint texture = 0;
    Vec2 uv[4];
    for (const ParticleQuad& particle : mesh.quads) {
        if (drawsNothing(particle.color, mode) || !device_->drawing()) continue;
        // 0 means not resolved yet. A mesh whose particles are all invisible therefore never
        // uploads its texture.
        if (!texture) {
            texture = device_->whiteTexture();
            if (mesh.texture) {
                // Carries just the two fields that the particles share, so that textureCoordsOf
                // can work out their common coordinates.
                TexturedQuad region;
                region.texture = mesh.texture;
                region.texturePixels = mesh.texturePixels;
                int w = 0, h = 0;
                texture = device_->textureFor(*mesh.texture, w, h);
                if (!texture) return;
                textureCoordsOf(region, w, h, uv);
            }
        }
        Vec2 corners[4];
        cornersOf(particle.local(), particle.nodeToWorld, view_, corners);
        useBatch(texture, static_cast<int>(mode), 4);
        addQuad(corners, uv, particle.color);
    }
}

std::unique_ptr<FrameRenderer> GlRenderer::makeCanvas(int widthPx, int heightPx) {
    if (widthPx <= 0 || heightPx <= 0) return nullptr;
    // The canvas shares ownership of the device, which therefore lives on if the screen renderer
    // goes first. Its GL objects are made later, by openCanvas.
    return std::unique_ptr<FrameRenderer>(new GlRenderer(device_, true, widthPx, heightPx));
}

const void* GlRenderer::canvasFamily() const {
    return device_.get();
}

bool GlRenderer::isLost() const {
    // Epoch 0 marks a canvas that was never opened, which has nothing to lose. One opened in epoch
    // 1 is lost once the device is in epoch 2, until openCanvas makes it anew, transparent.
    return canvas_ && canvasEpoch_ != 0 && canvasEpoch_ != device_->epoch();
}

void GlRenderer::showPictureAs(Texture2D& texture) {
    // A name from an older epoch may belong to some other texture in the new context, so it is not
    // handed on.
    if (canvas_ && picture_ && !canvasFailed_ && canvasEpoch_ == device_->epoch())
        device_->showCanvasPicture(texture, picture_, width_, height_);
}

std::size_t GlRenderer::drawCalls() const {
    // This count and the next are kept in the device's state, so they cover the screen and its
    // canvases together.
    return device_->state().drawCalls;
}

std::size_t GlRenderer::textureBinds() const {
    return device_->state().textureBinds;
}

std::size_t GlRenderer::glObjectCount() const {
    return device_->objectCount();
}

bool GlRenderer::drawing() const {
    return device_->drawing();
}

}  // namespace engine
