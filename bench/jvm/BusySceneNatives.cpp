// The busy scene of frame_bench inside the device library, for DeviceBench: the same scene, view and
// warm-up, each frame walked by a counting renderer.

#include <engine/base/Director.h>
#include <engine/render/Renderer.h>

#include "support/BusyScene.h"

#include <jni.h>

namespace {

using namespace engine;

constexpr float kFrame = 1.0f / 60;

using bench_support::buildBusyScene;

// Never destroyed: the director may still hold it when the JVM exits.
CountingRenderer& countingRenderer() {
    static auto& renderer = *new CountingRenderer;
    return renderer;
}

}  // namespace

extern "C" {

// Replaces whatever runs (the game's first screen) with the busy scene at load and lets every particle
// system fill up and every sequence cycle once.
JNIEXPORT void JNICALL Java_com_torvelin_quillamore_DeviceBench_startBusyScene(JNIEnv*, jclass, jint load) {
    Director* director = Director::getInstance();
    director->setFrameSize(640, 960);
    director->setDesignResolutionSize(320, 480);
    director->setRenderer(&countingRenderer());
    director->replaceScene(buildBusyScene(load));
    for (int i = 0; i < 240; ++i) director->tick(kFrame);
}

// One frame, one call, as the host's renderer calls the library.
JNIEXPORT void JNICALL Java_com_torvelin_quillamore_DeviceBench_busyFrame(JNIEnv*, jclass) {
    Director::getInstance()->tick(kFrame);
}

}  // extern "C"
