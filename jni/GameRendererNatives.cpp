// The natives of com.torvelin.quillamore.GameRenderer: the renderer's life cycle and the input the
// host reports, all on the host's rendering thread (the engine thread).

#include "FrameClock.h"
#include "NativeSession.h"
#include "SurfaceRenderer.h"

#include "app/GameApplication.h"
#include "app/RendererInit.h"

#include <engine/base/Director.h>
#include <engine/base/HostInput.h>

#include <jni.h>

#include <algorithm>
#include <vector>

namespace {

// Parallel arrays: entry i of each describes the same touch. readTouches() gives all three the
// same size, so the number of ids stands for all of them.
struct TouchArrays {
    std::vector<int> ids;
    std::vector<float> xs, ys;
    int count() const { return static_cast<int>(ids.size()); }
};

// The three arrays as the engine wants them; extra entries of a longer array are ignored.
TouchArrays readTouches(JNIEnv* env, jintArray ids, jfloatArray xs, jfloatArray ys) {
    TouchArrays touches;
    // A missing array gives an empty result, which the callers take as nothing to report.
    if (!ids || !xs || !ys) return touches;
    // The shortest length keeps every region copy within its array: 3 ids, 2 xs and 3 ys give 2
    // touches.
    const jsize count =
        std::min({env->GetArrayLength(ids), env->GetArrayLength(xs), env->GetArrayLength(ys)});
    touches.ids.resize(static_cast<std::size_t>(count));
    touches.xs.resize(static_cast<std::size_t>(count));
    touches.ys.resize(static_cast<std::size_t>(count));
    if (count == 0) return touches;
    // JNI fills jint elements, and jint need not be the same type as int, so the ids pass through
    // a buffer and are converted one by one. The coordinates are copied straight into their
    // vectors.
    std::vector<jint> rawIds(static_cast<std::size_t>(count));
    env->GetIntArrayRegion(ids, 0, count, rawIds.data());
    env->GetFloatArrayRegion(xs, 0, count, touches.xs.data());
    env->GetFloatArrayRegion(ys, 0, count, touches.ys.data());
    std::copy(rawIds.begin(), rawIds.end(), touches.ids.begin());
    return touches;
}

}  // namespace

extern "C" {

// May run again when the host creates a new surface: the session part then returns at once, while
// attaching the surface and initialising the renderer are repeated with the new size. The session
// goes first so that the asset folder, services and platform are set before the renderer starts.
JNIEXPORT void JNICALL Java_com_torvelin_quillamore_GameRenderer_nativeInit(JNIEnv*, jclass, jint width,
                                                                            jint height) {
    quillamore::jni::startSessionOnce();
    // GL objects of a lost context go before the textures reload.
    quillamore::jni::attachSurface(width, height);
    quillamore::rendererInit(width, height);
}

// The order matters: nextFrame() fixes the dt, tick() runs the frame with it, and endFrame() then
// advances the elapsed time, so whatever happens inside tick() is stamped with the frame's start.
// Drawing comes last and shows the state the tick left behind.
JNIEXPORT void JNICALL Java_com_torvelin_quillamore_GameRenderer_nativeRender(JNIEnv*, jclass) {
    quillamore::jni::FrameClock& clock = quillamore::jni::frameClock();
    engine::Director::getInstance()->tick(clock.nextFrame());
    clock.endFrame();
    quillamore::jni::drawFrame();
}

JNIEXPORT void JNICALL Java_com_torvelin_quillamore_GameRenderer_nativeOnPause(JNIEnv*, jclass) {
    // Does nothing while there is no application object; nativeOnResume makes the same check.
    if (auto* application = quillamore::GameApplication::sharedApplication())
        application->applicationDidEnterBackground();
}

JNIEXPORT void JNICALL Java_com_torvelin_quillamore_GameRenderer_nativeOnResume(JNIEnv*, jclass) {
    if (auto* application = quillamore::GameApplication::sharedApplication())
        application->applicationWillEnterForeground();
}

JNIEXPORT void JNICALL Java_com_torvelin_quillamore_GameRenderer_nativeTouchesBegin(JNIEnv*, jclass, jint id,
                                                                                    jfloat x, jfloat y) {
    engine::host_input::touchesBegin(id, x, y);
}

// Passes all moved touches to the engine in one call. The arrays are copies that live until the
// call returns, and the engine is not called when there are none.
JNIEXPORT void JNICALL Java_com_torvelin_quillamore_GameRenderer_nativeTouchesMove(JNIEnv* env, jclass,
                                                                                   jintArray ids,
                                                                                   jfloatArray xs,
                                                                                   jfloatArray ys) {
    const TouchArrays touches = readTouches(env, ids, xs, ys);
    if (touches.count() > 0)
        engine::host_input::touchesMove(touches.ids.data(), touches.xs.data(), touches.ys.data(),
                                        touches.count());
}

JNIEXPORT void JNICALL Java_com_torvelin_quillamore_GameRenderer_nativeTouchesEnd(JNIEnv*, jclass, jint id,
                                                                                  jfloat x, jfloat y) {
    engine::host_input::touchesEnd(id, x, y);
}

JNIEXPORT void JNICALL Java_com_torvelin_quillamore_GameRenderer_nativeTouchesCancel(JNIEnv* env, jclass,
                                                                                     jintArray ids,
                                                                                     jfloatArray xs,
                                                                                     jfloatArray ys) {
    // Read in the same way as for a move, so missing or empty arrays cancel nothing.
    const TouchArrays touches = readTouches(env, ids, xs, ys);
    if (touches.count() > 0)
        engine::host_input::touchesCancel(touches.ids.data(), touches.xs.data(), touches.ys.data(),
                                          touches.count());
}

// Hands the engine's answer back to the host, turned from bool into JNI's own constants.
JNIEXPORT jboolean JNICALL Java_com_torvelin_quillamore_GameRenderer_nativeKeyDown(JNIEnv*, jclass,
                                                                                   jint keyCode) {
    return engine::host_input::keyDown(keyCode) ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT void JNICALL Java_com_torvelin_quillamore_GameRenderer_nativeAccelerometer(JNIEnv*, jclass,
                                                                                     jfloat x, jfloat y,
                                                                                     jfloat z,
                                                                                     jlong timestamp) {
    // The values and the timestamp go through as the host gave them, with no change of unit or
    // axis.
    engine::host_input::accelerometer(x, y, z, timestamp);
}

}  // extern "C"
