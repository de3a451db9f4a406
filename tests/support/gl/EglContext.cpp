/*
 * Makes an off-screen GL ES 2 context on EGL's surfaceless platform, and reads back or counts what
 * GL holds in it. create opens one display for the process, picks a configuration and hands both
 * to an object whose open makes the context and pbuffer; recreate runs close and then open on that
 * same display and configuration. The free functions work on whichever context is current on the
 * calling thread, so a successful create or makeCurrent has to come before them.
 */
#include "EglContext.h"

#include <EGL/eglext.h>
#include <GLES2/gl2.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

// At exit LeakSanitizer walks each thread's dynamic TLS as __tls_get_addr handed it out; slots Mesa's
// dlopen'd driver leaves behind can be stale, and the walk then crashes after every test passed.
// Heap and stacks are still searched for leaks. ASAN_OPTIONS given at run time override this.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

namespace quillamore::testing {

namespace {

EGLDisplay surfacelessDisplay(std::string& why) {
    // Asked of no display, EGL lists its client extensions, which can be read before a display
    // exists. An EGL without such a list returns null, hence the null test ahead of strstr.
    const char* extensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    if (!extensions || !std::strstr(extensions, "EGL_MESA_platform_surfaceless")) {
        why = "EGL has no surfaceless platform";
        return EGL_NO_DISPLAY;
    }
    auto getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (!getPlatformDisplay) {
        why = "no eglGetPlatformDisplayEXT";
        return EGL_NO_DISPLAY;
    }
    // The same rasteriser on every machine, GPU or not.
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
    // The variable is set before this call so that Mesa finds it when the driver loads; its
    // overwrite flag of 0 keeps a value already in the environment.
    EGLDisplay display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (display == EGL_NO_DISPLAY || !eglInitialize(display, nullptr, nullptr)) {
        why = "cannot start EGL on the surfaceless platform";
        return EGL_NO_DISPLAY;
    }
    return display;
}

}  // namespace

std::unique_ptr<EglContext> EglContext::create(int widthPx, int heightPx, std::string& why) {
    // One display for the whole process: terminating it would end every context on it.
    static std::string displayWhy;
    // Runs on the first call only. A failure is kept too: later calls get the same reason and no
    // second attempt.
    static const EGLDisplay display = surfacelessDisplay(displayWhy);
    if (display == EGL_NO_DISPLAY) {
        why = displayWhy;
        return nullptr;
    }
    const EGLint wanted[] = {EGL_SURFACE_TYPE,
                             EGL_PBUFFER_BIT,
                             EGL_RENDERABLE_TYPE,
                             EGL_OPENGL_ES2_BIT,
                             EGL_RED_SIZE,
                             8,
                             EGL_GREEN_SIZE,
                             8,
                             EGL_BLUE_SIZE,
                             8,
                             EGL_ALPHA_SIZE,
                             8,
                             EGL_NONE};
    EGLConfig config = nullptr;
    EGLint found = 0;
    // eglChooseConfig also succeeds when nothing matches, so the count is tested as well. The
    // sizes asked for are minimums.
    if (!eglBindAPI(EGL_OPENGL_ES_API) || !eglChooseConfig(display, wanted, &config, 1, &found) ||
        found < 1) {
        why = "no RGBA8 pbuffer configuration for GL ES 2";
        return nullptr;
    }
    // The constructor is private, out of make_unique's reach. If open fails, the destructor frees
    // whichever half was made.
    std::unique_ptr<EglContext> made(new EglContext(display, config, widthPx, heightPx));
    if (!made->open()) {
        why = "cannot make a GL ES 2 context with a pbuffer";
        return nullptr;
    }
    return made;
}

EglContext::EglContext(EGLDisplay display, EGLConfig config, int widthPx, int heightPx)
    : display_(display), config_(config), width_(widthPx), height_(heightPx) {}

EglContext::~EglContext() {
    // Before eglReleaseThread, while the thread's EGL state still stands. The display stays
    // initialised for later contexts.
    close();
    eglReleaseThread();
}

bool EglContext::open() {
    const EGLint version[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    context_ = eglCreateContext(display_, config_, EGL_NO_CONTEXT, version);
    const EGLint size[] = {EGL_WIDTH, width_, EGL_HEIGHT, height_, EGL_NONE};
    surface_ = eglCreatePbufferSurface(display_, config_, size);
    return context_ != EGL_NO_CONTEXT && surface_ != EGL_NO_SURFACE && makeCurrent();
}

void EglContext::close() {
    // EGL puts off destroying a context or surface that is still current, so both are unbound
    // first. Resetting the handles below lets close run again, as it does when the destructor
    // follows a failed recreate.
    release();
    if (surface_ != EGL_NO_SURFACE) eglDestroySurface(display_, surface_);
    if (context_ != EGL_NO_CONTEXT) eglDestroyContext(display_, context_);
    surface_ = EGL_NO_SURFACE;
    context_ = EGL_NO_CONTEXT;
}

bool EglContext::makeCurrent() {
    return eglMakeCurrent(display_, surface_, surface_, context_) == EGL_TRUE;
}

void EglContext::release() {
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
}

// The new context shares nothing with the old one, so textures and other GL objects must be made
// again.
bool EglContext::recreate() {
    close();
    return open();
}

engine::Image readDefaultFramebuffer(int widthPx, int heightPx) {
    engine::Image picture = engine::Image::uninitialized(widthPx, heightPx);
    if (!picture) return picture;
    GLint bound = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // Rows come without padding, as the copy below expects; an alignment of 8 would stretch a 3
    // pixel row from 12 bytes to 16. Unlike the framebuffer binding, this setting is not put back.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    std::vector<std::uint8_t> rows(static_cast<std::size_t>(widthPx) * heightPx * 4);
    glReadPixels(0, 0, widthPx, heightPx, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(bound));
    // GL's first row is the bottom one.
    const std::size_t rowBytes = static_cast<std::size_t>(widthPx) * 4;
    // The rows are turned over: at height 4, picture row 0 takes GL row 3.
    for (int y = 0; y < heightPx; ++y)
        std::memcpy(picture.row(y), &rows[static_cast<std::size_t>(heightPx - 1 - y) * rowBytes], rowBytes);
    return picture;
}

std::size_t liveTextureNames(unsigned names) {
    std::size_t live = 0;
    // A name from glGenTextures counts only once it has been bound. Names above the limit are not
    // seen.
    for (GLuint name = 1; name <= names; ++name) live += glIsTexture(name) == GL_TRUE ? 1 : 0;
    return live;
}

std::size_t liveFramebufferNames(unsigned names) {
    std::size_t live = 0;
    for (GLuint name = 1; name <= names; ++name) live += glIsFramebuffer(name) == GL_TRUE ? 1 : 0;
    return live;
}

}  // namespace quillamore::testing
