// libquillamore.so as the host drives it: an EGL context made current on the thread, the library
// loaded, nativeInit and nativeRender called as GameRenderer calls them, each frame read back from
// the context. Each test runs in a process of its own, so each loads the library afresh.

#include "EglContext.h"
#include "PictureDifference.h"
#include "PngRead.h"
#include "TempFolder.h"

#include <GLES2/gl2.h>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <jni.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace quillamore::testing {
namespace {

constexpr int kWidth = 640, kHeight = 960;
constexpr int kFrames = 150;  // the main menu's title has landed

class JniGlTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(folder.path().empty());
        // What the library reads where no JVM answers; the frame step is the runner's 1/60 s.
        setenv("QUILLAMORE_ASSETS", QUILLAMORE_GENERATED_ASSETS, 1);
        setenv("QUILLAMORE_DATA", folder.file("data").c_str(), 1);
        setenv("QUILLAMORE_TRACE", folder.file("trace.tsv").c_str(), 1);
        setenv("QUILLAMORE_LANG", "en", 1);
        setenv("QUILLAMORE_FRAME_DT", "0.016666668", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        std::string why;
        egl = EglContext::create(kWidth, kHeight, why);
        if (!egl) GTEST_SKIP() << "no EGL context: " << why;
        // Never closed: the library keeps objects and threads to the end of the process.
        void* library = dlopen(QUILLAMORE_LIBRARY, RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(library, nullptr) << dlerror();
        init = reinterpret_cast<decltype(init)>(
            dlsym(library, "Java_com_torvelin_quillamore_GameRenderer_nativeInit"));
        render = reinterpret_cast<decltype(render)>(
            dlsym(library, "Java_com_torvelin_quillamore_GameRenderer_nativeRender"));
        pause = reinterpret_cast<decltype(pause)>(
            dlsym(library, "Java_com_torvelin_quillamore_GameRenderer_nativeOnPause"));
        ASSERT_TRUE(init && render && pause);
    }

    void renderFrames(int frames) {
        for (int i = 0; i < frames; ++i) render(nullptr, nullptr);
    }
    engine::Image frame() const { return readDefaultFramebuffer(kWidth, kHeight); }

    // The headless runner's picture of the same frame, drawn by the software renderer.
    engine::Image softwareReference(int frames) {
        const std::string shot = folder.file("reference.png");
        const std::string script = folder.write(
            "reference.script", "wait " + std::to_string(frames / 60.0) + "\nshot " + shot + "\n");
        const std::string command = std::string(QUILLAMORE_RUNNER) + " --headless --script " + script +
                                    " --data " + folder.file("runner-data") + " --assets " +
                                    QUILLAMORE_GENERATED_ASSETS + " > " + folder.file("runner.txt") + " 2>&1";
        if (std::system(command.c_str()) != 0) return {};
        return test_support::readPngFile(shot);
    }

    std::vector<std::string> traceLines(const std::string& containing) const {
        std::vector<std::string> found;
        std::ifstream in(folder.file("trace.tsv"));
        for (std::string line; std::getline(in, line);)
            if (line.find(containing) != std::string::npos) found.push_back(line);
        return found;
    }

    test_support::TempFolder folder;
    std::unique_ptr<EglContext> egl;
    void (*init)(JNIEnv*, jclass, jint, jint) = nullptr;
    void (*render)(JNIEnv*, jclass) = nullptr;
    void (*pause)(JNIEnv*, jclass) = nullptr;
};

TEST_F(JniGlTest, TheMainMenuIsDrawnIntoTheHostsContext) {
    init(nullptr, nullptr, kWidth, kHeight);
    renderFrames(kFrames);
    engine::Image drawn = frame();
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    engine::Image reference = softwareReference(kFrames);
    ASSERT_FALSE(reference.empty()) << folder.read("runner.txt");
    const PictureDifference d = comparePictures(drawn, reference);
    // The scene table's thresholds (tests/game/gl): edges a pixel apart, no region apart.
    EXPECT_LT(d.worstChannel(), 8) << d;
    EXPECT_LT(d.worstBlock, 40) << d;
    EXPECT_TRUE(traceLines("GlRenderer:").empty()) << traceLines("GlRenderer:").front();
}

TEST_F(JniGlTest, ARecreatedSurfaceShowsTheSamePictureTwentyTimesOver) {
    init(nullptr, nullptr, kWidth, kHeight);
    renderFrames(kFrames);
    // In the background time stands still, so every frame after shows the same picture.
    pause(nullptr, nullptr);
    renderFrames(1);
    engine::Image before = frame();
    std::size_t firstNames = 0;
    for (int recreation = 1; recreation <= 20; ++recreation) {
        ASSERT_TRUE(egl->recreate()) << recreation;
        init(nullptr, nullptr, kWidth, kHeight);
        renderFrames(2);
        engine::Image after = frame();
        const PictureDifference d = comparePictures(before, after);
        EXPECT_EQ(d.worstBlock, 0) << "re-creation " << recreation << ": " << d;
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR)) << recreation;
        // Each new context holds what one frame needs, and no more as re-creations go on.
        const std::size_t names = liveTextureNames() + liveFramebufferNames();
        if (recreation == 1) firstNames = names;
        EXPECT_GT(names, 0u);
        EXPECT_EQ(names, firstNames) << "re-creation " << recreation;
    }
    EXPECT_TRUE(traceLines("GlRenderer:").empty()) << traceLines("GlRenderer:").front();
}

TEST_F(JniGlTest, WithNoCurrentContextFramesAreSkippedWithOneLogLine) {
    init(nullptr, nullptr, kWidth, kHeight);
    renderFrames(2);
    egl->release();
    renderFrames(5);
    ASSERT_TRUE(egl->makeCurrent());
    renderFrames(1);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    const std::vector<std::string> lines = traceLines("GlRenderer:");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("no current GL context"), std::string::npos) << lines[0];
    // Drawing goes on once a context is current again.
    engine::Image drawn = frame();
    const auto* pixels = drawn.data();
    std::size_t lit = 0;
    for (int i = 0; i < kWidth * kHeight; ++i)
        lit += pixels[i * 4] + pixels[i * 4 + 1] + pixels[i * 4 + 2] > 0;
    EXPECT_GT(lit, static_cast<std::size_t>(kWidth * kHeight / 2));
}

}  // namespace
}  // namespace quillamore::testing
