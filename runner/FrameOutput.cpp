/*
 * Draws the director's running scene with a GL renderer or a software one, chosen once when the
 * object is made. A non-null glContext_ marks the GL path, and the frame steps test it to decide
 * whether to resize and swap. Both present and shot go through beginFrame and endFrame, so the two
 * draw the scene the same way; shot reads the pixels back between them.
 */
#include "FrameOutput.h"

#include <engine/base/Director.h>
#include <engine/render/GlRenderer.h>
#include <engine/render/SdlRenderer.h>
#include <engine/resources/PngFile.h>
#include <engine/services/Log.h>

#include <SDL.h>

namespace quillamore::runner {
namespace {

constexpr engine::Color4B kClear{0, 0, 0, 255};

// The GL renderer gets this through its options, as its way to ask SDL which context is current.
const void* currentSdlGlContext() {
    return SDL_GL_GetCurrentContext();
}

// The GL renderer over a new GL context of the window; null (context deleted again) when either
// cannot be made.
std::unique_ptr<engine::GlRenderer> glRendererFor(SDL_Window* window, SDL_GLContext& context,
                                                  std::string& why) {
    // SDL can make a context only for a window created with the OpenGL flag; any other window goes
    // straight to the failure branch.
    context = (SDL_GetWindowFlags(window) & SDL_WINDOW_OPENGL) ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) {
        why = SDL_GetError();
        // With the flag missing no SDL call has failed here, so there may be no error text to
        // report.
        if (why.empty()) why = "the window has no GL";
        return nullptr;
    }
    int width = 0, height = 0;
    // The size in pixels, which on a high-density display is larger than the window's size in
    // screen units.
    SDL_GL_GetDrawableSize(window, &width, &height);
    engine::GlRendererOptions options;
    options.currentContext = currentSdlGlContext;
    auto renderer = engine::GlRenderer::create(width, height, options);
    if (renderer && renderer->prepare()) return renderer;
    why = "the GL renderer cannot draw in it";
    // The renderer goes before the context its GL objects live in. Nulling the caller's handle
    // then keeps it from pointing at a deleted context.
    renderer.reset();
    SDL_GL_DeleteContext(context);
    context = nullptr;
    return nullptr;
}

}  // namespace

FrameOutput::FrameOutput(std::unique_ptr<engine::FrameRenderer> renderer, SDL_Window* window, void* glContext)
    : renderer_(std::move(renderer)), window_(window), glContext_(glContext) {}

FrameOutput::~FrameOutput() {
    // GL objects go while their context is current.
    renderer_.reset();
    if (glContext_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(glContext_));
}

std::unique_ptr<FrameOutput> FrameOutput::createOffscreen(int widthPx, int heightPx, std::string& error) {
    auto renderer = engine::SdlRenderer::createOffscreen(widthPx, heightPx);
    if (!renderer) {
        error = std::string("cannot make an off-screen renderer: ") + SDL_GetError();
        return nullptr;
    }
    return std::unique_ptr<FrameOutput>(new FrameOutput(std::move(renderer), nullptr, nullptr));
}

std::unique_ptr<FrameOutput> FrameOutput::createForWindow(SDL_Window* window, std::string& error) {
    SDL_GLContext context = nullptr;
    std::string why;
    // On failure the context is already deleted, so the window is free for the software renderer
    // below.
    if (auto gl = glRendererFor(window, context, why))
        return std::unique_ptr<FrameOutput>(new FrameOutput(std::move(gl), window, context));
    engine::log("no OpenGL ES 2 context for the window (%s): drawing with the software renderer",
                why.c_str());
    auto renderer = engine::SdlRenderer::createForWindow(window);
    if (!renderer) {
        error = std::string("cannot make a window renderer: ") + SDL_GetError();
        return nullptr;
    }
    // Null window and context even though a window is shown: they keep beginFrame and endFrame off
    // the GL calls.
    return std::unique_ptr<FrameOutput>(new FrameOutput(std::move(renderer), nullptr, nullptr));
}

void FrameOutput::beginFrame() {
    if (glContext_) {
        // The window manager may have resized the window.
        int width = 0, height = 0;
        SDL_GL_GetDrawableSize(window_, &width, &height);
        // The cast holds because a context is only ever passed to the constructor together with a
        // GlRenderer.
        static_cast<engine::GlRenderer&>(*renderer_).resize(width, height);
    }
    renderer_->beginFrame(kClear);
    engine::Director::getInstance()->drawScene(*renderer_);
}

void FrameOutput::endFrame() {
    renderer_->endFrame();
    if (glContext_) SDL_GL_SwapWindow(window_);
}

void FrameOutput::present() {
    beginFrame();
    endFrame();
}

bool FrameOutput::shot(const std::string& path, std::string& error) {
    beginFrame();
    // A window's frame must be read before it is presented.
    const engine::Image frame = renderer_->readFrame();
    std::string reason;
    const bool saved = engine::savePngFile(frame, path, reason);
    // Runs whether or not the save worked, so each begun frame is ended. On success the caller's
    // error text is left untouched.
    endFrame();
    if (!saved) error = "cannot write " + path + ": " + reason;
    return saved;
}

}  // namespace quillamore::runner
