// Test-only natives for the JVM tests: the off-screen EGL context a host's GL thread would have, the
// frame read back from it into a PNG, and two PNGs compared as the GL tests compare pictures. A
// library of its own, so libquillamore.so never links anything for them.

#include "EglContext.h"
#include "PictureDifference.h"
#include "PngRead.h"

#include <engine/resources/PngCodec.h>
#include <jni.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

using quillamore::testing::EglContext;

struct Surface {
    std::unique_ptr<EglContext> context;
    int width = 0, height = 0;
};

// Lives to the end of the process: the library under test keeps GL objects of the current context.
Surface& surface() {
    static auto& only = *new Surface;
    return only;
}

std::string utf8(JNIEnv* env, jstring text) {
    if (!text) return {};
    const char* chars = env->GetStringUTFChars(text, nullptr);
    if (!chars) return {};
    std::string copy(chars);
    env->ReleaseStringUTFChars(text, chars);
    return copy;
}

jstring failure(JNIEnv* env, const std::string& why) {
    return env->NewStringUTF(why.c_str());
}

}  // namespace

extern "C" {

// Null when a context of that size is current on the calling thread; else why not.
JNIEXPORT jstring JNICALL Java_com_torvelin_quillamore_EglFrames_open(JNIEnv* env, jclass, jint width,
                                                                      jint height) {
    std::string why;
    surface().context = EglContext::create(width, height, why);
    if (!surface().context) return failure(env, why.empty() ? "no EGL context" : why);
    surface().width = width;
    surface().height = height;
    return nullptr;
}

// The context and its surface destroyed and made anew, as a host re-creates its surface.
JNIEXPORT jboolean JNICALL Java_com_torvelin_quillamore_EglFrames_recreate(JNIEnv*, jclass) {
    return surface().context && surface().context->recreate() ? JNI_TRUE : JNI_FALSE;
}

// Null when the frame was written to the file as a PNG; else why not.
JNIEXPORT jstring JNICALL Java_com_torvelin_quillamore_EglFrames_saveFrame(JNIEnv* env, jclass,
                                                                           jstring path) {
    if (!surface().context) return failure(env, "no EGL context");
    const engine::Image frame =
        quillamore::testing::readDefaultFramebuffer(surface().width, surface().height);
    const std::vector<std::uint8_t> png = engine::encodePng(frame, engine::PngChannels::Rgb);
    std::ofstream out(utf8(env, path), std::ios::binary);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    return png.empty() || !out.flush() ? failure(env, "cannot write " + utf8(env, path)) : nullptr;
}

// {worst channel's mean, worst block, its x, its y} of two PNG files of one size; null when either
// cannot be read or the sizes differ.
JNIEXPORT jdoubleArray JNICALL Java_com_torvelin_quillamore_EglFrames_compare(JNIEnv* env, jclass, jstring a,
                                                                              jstring b) {
    const engine::Image first = test_support::readPngFile(utf8(env, a));
    const engine::Image second = test_support::readPngFile(utf8(env, b));
    if (first.empty() || second.empty() || first.width() != second.width() ||
        first.height() != second.height())
        return nullptr;
    const quillamore::testing::PictureDifference d = quillamore::testing::comparePictures(first, second);
    const jdouble values[] = {d.worstChannel(), d.worstBlock, static_cast<jdouble>(d.worstBlockX),
                              static_cast<jdouble>(d.worstBlockY)};
    jdoubleArray answer = env->NewDoubleArray(4);
    if (answer) env->SetDoubleArrayRegion(answer, 0, 4, values);
    return answer;
}

}  // extern "C"
