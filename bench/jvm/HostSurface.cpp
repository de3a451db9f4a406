// The GL surface a device host gives its renderer, for DeviceBench: an off-screen GL ES 2 context on
// Mesa's software rasteriser made current on the calling thread, so that the library's first frame
// is really drawn (pictures decoded and uploaded, every quad rasterised).

#include "EglContext.h"

#include <GLES2/gl2.h>
#include <jni.h>

#include <cstdio>
#include <memory>
#include <string>

namespace {

// Kept to the end of the process, as a host keeps its surface while the renderer runs.
std::unique_ptr<quillamore::testing::EglContext>& surface() {
    static auto& context = *new std::unique_ptr<quillamore::testing::EglContext>;
    return context;
}

}  // namespace

extern "C" {

JNIEXPORT jboolean JNICALL Java_com_torvelin_quillamore_DeviceBench_makeSurface(JNIEnv*, jclass, jint width,
                                                                                jint height) {
    std::string why;
    surface() = quillamore::testing::EglContext::create(width, height, why);
    if (!surface()) std::fprintf(stderr, "DeviceBench: no GL surface: %s\n", why.c_str());
    return surface() != nullptr;
}

// What a host's buffer swap waits for: every command of the frame carried out.
JNIEXPORT void JNICALL Java_com_torvelin_quillamore_DeviceBench_finishFrame(JNIEnv*, jclass) {
    glFinish();
}

}  // extern "C"
