#pragma once
// An off-screen GL ES 2 context for tests: Mesa's surfaceless EGL platform with its software
// rasteriser, so no display and no GPU are needed. A pbuffer of the given size is the context's
// default framebuffer.

#include <EGL/egl.h>
#include <engine/resources/Image.h>

#include <cstddef>
#include <memory>
#include <string>

namespace quillamore::testing {

class EglContext {
public:
    // Current on the calling thread; null with the reason when EGL cannot make one here.
    static std::unique_ptr<EglContext> create(int widthPx, int heightPx, std::string& why);
    ~EglContext();
    EglContext(const EglContext&) = delete;
    EglContext& operator=(const EglContext&) = delete;

    bool makeCurrent();
    // No context is current on the thread afterwards.
    void release();
    // The surface is re-created as a host re-creates it: the old context and pbuffer are destroyed
    // and new ones made current.
    bool recreate();
    EGLContext context() const { return context_; }

private:
    EglContext(EGLDisplay display, EGLConfig config, int widthPx, int heightPx);
    bool open();
    void close();

    EGLDisplay display_;
    EGLConfig config_;
    int width_, height_;
    EGLContext context_ = EGL_NO_CONTEXT;
    EGLSurface surface_ = EGL_NO_SURFACE;
};

// The current context's default framebuffer (the pbuffer).
engine::Image readDefaultFramebuffer(int widthPx, int heightPx);

// Textures alive in the current context, found by asking GL about the first `names` names.
std::size_t liveTextureNames(unsigned names = 4096);
std::size_t liveFramebufferNames(unsigned names = 4096);

}  // namespace quillamore::testing
