/*
 * Decides when GL may be called and keeps GL names matched to the context they were made in. A
 * screen frame, or canvas work outside one, goes through attach(), which finds the context, builds
 * the program and white texture if needed and deletes retired names; nested work only checks that
 * the context is still there. When another context turns up, the names are forgotten without
 * deletion and the epoch moves on.
 */
#include "GlDevice.h"

#include <engine/resources/Texture2D.h>
#include <engine/services/Log.h>

#include <EGL/egl.h>

#include <algorithm>

namespace engine {

namespace {

const void* currentEglContext() {
    const EGLContext context = eglGetCurrentContext();
    return context == EGL_NO_CONTEXT ? nullptr : context;
}

// A lost context may report an error on every call: give up after a few.
constexpr int kMostErrorsDrained = 16;

}  // namespace

GlDevice::GlDevice(GlRendererOptions options) : options_(std::move(options)) {
    // A caller may supply its own way to find the context; EGL is asked when it gives none.
    if (!options_.currentContext) options_.currentContext = currentEglContext;
}

GlDevice::~GlDevice() {
    // In another context the same numbers may name other objects, so nothing is deleted there.
    if (contextIsOurs()) deleteObjects();
}

bool GlDevice::contextIsOurs() const {
    return context_ && options_.currentContext() == context_;
}

bool GlDevice::attach() {
    const void* current = options_.currentContext();
    if (!current) {
        drawing_ = false;
        if (!noContextLogged_) log("GlRenderer: no current GL context: nothing drawn");
        noContextLogged_ = true;
        return false;
    }
    if (context_ && current != context_) {
        log("GlRenderer: another GL context is current: GL objects are made afresh in it");
        contextReplaced();
    }
    context_ = current;
    // After a failed build, later frames stop here instead of compiling again; a new context
    // clears buildFailed_ through forgetObjects().
    if (!program_ && (buildFailed_ || !build())) {
        drawing_ = false;
        return false;
    }
    // Errors someone else left are not ours to report, and would be taken for ours.
    drainErrors(false);
    // Names retired while the context was not current have been waiting for this moment.
    deleteRetired();
    state_.setFixedState(*program_);
    noContextLogged_ = false;
    drawing_ = true;
    return true;
}

bool GlDevice::build() {
    std::string why;
    program_ = buildGlProgram(options_.shaders, why);
    if (!program_) {
        buildFailed_ = true;
        log("GlRenderer: the shaders do not build, nothing is drawn: %s", why.c_str());
        drainErrors(false);
        return false;
    }
    GLint limit = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &limit);
    textures_.setSizeLimit(limit > 0 ? limit : 64);  // the least GL ES 2 allows
    const std::uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    setNearestSampling();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    // The calls above bound a texture without going through state_, so what it remembers no longer
    // holds.
    state_.forget();
    return true;
}

bool GlDevice::prepare() {
    if (inScreenFrame_ || openWork_ > 0) return stillDrawing();
    const bool ok = attach();
    drainErrors(true);
    // attach() switched drawing on, but no frame or work is open here, so it goes off again.
    drawing_ = false;
    return ok;
}

bool GlDevice::beginScreenFrame() {
    frame_ = FrameRenderer::frameNumberAfter(frame_);
    state_.drawCalls = 0;
    state_.textureBinds = 0;
    inScreenFrame_ = true;
    return attach();
}

void GlDevice::endScreenFrame() {
    if (stillDrawing()) {
        textures_.dropUnused(frame_, GlRenderer::kKeepUnusedTextureFrames);
        deleteRetired();
        drainErrors(true);
    }
    inScreenFrame_ = false;
    // Canvas work begun within the frame may still be open, and then drawing goes on until its
    // endWork().
    if (openWork_ == 0) drawing_ = false;
}

bool GlDevice::beginWork() {
    // Read before the count goes up, or this work would take itself for nested work and never
    // attach.
    const bool within = inScreenFrame_ || openWork_ > 0;
    ++openWork_;
    if (within) return stillDrawing();
    // The count stays raised on failure, so endWork() is due whatever this returns.
    if (!attach()) return false;
    GLint bound = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    framebufferBeforeWork_ = static_cast<GLuint>(bound);
    return true;
}

void GlDevice::endWork() {
    if (openWork_ > 0) --openWork_;
    // Two nested begins take the count to 2; the first end leaves 1 and returns here, and the
    // second restores the framebuffer.
    if (inScreenFrame_ || openWork_ > 0) return;
    if (stillDrawing()) {
        // Whoever drew next finds the framebuffer they had.
        state_.bindFramebuffer(framebufferBeforeWork_);
        drainErrors(true);
    }
    drawing_ = false;
}

bool GlDevice::stillDrawing() {
    if (!drawing_) return false;
    if (contextIsOurs()) return true;
    // Cleared along with the log, so further calls return at the first test and the loss is logged
    // once.
    drawing_ = false;
    log("GlRenderer: the GL context went away mid-frame: the rest of the frame is not drawn");
    return false;
}

void GlDevice::contextReplaced() {
    forgetObjects();
    ++epoch_;
    context_ = nullptr;
    drawing_ = false;
    // Waiting batches refer to names of the old context, so they are forgotten rather than
    // flushed.
    for (GlRenderer* renderer : renderers_) renderer->forgetBatch();
}

void GlDevice::forgetObjects() {
    program_.reset();
    white_ = 0;
    textures_.forget();
    canvasPictures_.clear();
    retired_.clear();
    state_.forget();
    buildFailed_ = false;
    errorLogged_ = false;
}

// The context must be current. forgetObjects() comes last, because it clears the names being
// deleted here.
void GlDevice::deleteObjects() {
    textures_.deleteAll();
    deleteRetired();
    if (white_) glDeleteTextures(1, &white_);
    if (program_) glDeleteProgram(program_->program);
    drainErrors(false);
    forgetObjects();
}

void GlDevice::deleteRetired() {
    for (const Retired& r : retired_) {
        // GL unbinds a deleted object and may hand its name out again, so state_ has to hear of
        // each deletion.
        state_.deleted(r.picture, r.framebuffer);
        if (r.framebuffer) glDeleteFramebuffers(1, &r.framebuffer);
        if (r.picture) glDeleteTextures(1, &r.picture);
    }
    retired_.clear();
}

void GlDevice::drainErrors(bool report) {
    for (int i = 0; i < kMostErrorsDrained; ++i) {
        const GLenum error = glGetError();
        if (error == GL_NO_ERROR) return;
        if (report && !errorLogged_) log("GlRenderer: GL error 0x%04x while drawing", error);
        if (report) errorLogged_ = true;
    }
}

GLuint GlDevice::textureFor(Texture2D& texture, int& width, int& height) {
    if (const auto it = canvasPictures_.find(&texture); it != canvasPictures_.end()) {
        // While the generation matches, the canvas's picture is sampled directly, with no upload.
        // Once the texture has changed, the entry goes and the texture is served from the ordinary
        // copies.
        if (it->second.generation == texture.generation()) {
            width = it->second.width;
            height = it->second.height;
            return it->second.name;
        }
        canvasPictures_.erase(it);
    }
    // A pending batch may show the copy an upload is about to overwrite.
    if (textures_.wouldReplace(texture)) flushAll();
    // An upload is the one GL call a draw makes before its batch goes out: the context must be there.
    if (!textures_.isCurrent(texture) && !stillDrawing()) return 0;
    const GLuint name = textures_.find(texture, frame_);
    width = texture.getPixelsWide();
    height = texture.getPixelsHigh();
    return name;
}

void GlDevice::showCanvasPicture(const Texture2D& texture, GLuint picture, int width, int height) {
    // The generation is noted now, so a later change to the texture makes textureFor() drop this
    // picture.
    canvasPictures_[&texture] = CanvasPicture{picture, texture.generation(), width, height};
}

void GlDevice::retire(GLuint framebuffer, GLuint picture, std::uint64_t epoch) {
    if (epoch != epoch_) return;  // gone with their context
    // No texture may go on leading to a picture that is about to be deleted.
    std::erase_if(canvasPictures_, [picture](const auto& entry) { return entry.second.name == picture; });
    if (!framebuffer && !picture) return;
    // A pending batch may still show the picture.
    flushAll();
    retired_.push_back(Retired{framebuffer, picture});
    // Otherwise the names wait in retired_ until the next attach() in this context, or are dropped
    // if another replaces it.
    if (contextIsOurs()) deleteRetired();
}

std::size_t GlDevice::objectCount() const {
    // A canvas holds its names until it is retired; names of an older epoch went with their context.
    std::size_t canvasObjects = 0;
    for (const GlRenderer* renderer : renderers_)
        if (renderer->canvas_ && renderer->canvasEpoch_ == epoch_)
            canvasObjects += (renderer->framebuffer_ ? 1 : 0) + (renderer->picture_ ? 1 : 0);
    return textures_.size() + canvasObjects + (white_ ? 1 : 0);
}

void GlDevice::remove(GlRenderer* renderer) {
    renderers_.erase(std::remove(renderers_.begin(), renderers_.end(), renderer), renderers_.end());
}

void GlDevice::flushAll() {
    for (GlRenderer* renderer : renderers_) renderer->flush();
}

}  // namespace engine
