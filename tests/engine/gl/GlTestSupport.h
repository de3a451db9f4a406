#pragma once
// The GL renderer's tests: the render tests' headless engine and software renderer, plus an
// off-screen EGL context of the same 640 x 960 frame and a GL renderer drawing into it. Skipped,
// with the reason, only where EGL cannot make a context at all.

#include "../render/RenderTestSupport.h"

#include "EglContext.h"
#include "PictureDifference.h"

#include <engine/render/GlRenderer.h>
#include <engine/services/Log.h>

#include <GLES2/gl2.h>

#include <string>
#include <vector>

namespace engine::testing {

using quillamore::testing::comparePictures;
using quillamore::testing::EglContext;
using quillamore::testing::PictureDifference;

class GlRenderTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        std::string why;
        egl = EglContext::create(640, 960, why);
        if (!egl) GTEST_SKIP() << "no EGL context: " << why;
        gl = GlRenderer::create(640, 960);
        ASSERT_NE(gl, nullptr);
    }
    void TearDown() override {
        // GL objects go while their context is current.
        gl.reset();
        egl.reset();
        RenderTest::TearDown();
    }

    Image drawGlFrame(Color4B clear = kBlack) { return drawFrame(*gl, clear); }

    // The renderer's own log lines since the test began.
    std::vector<std::string> glLog() const {
        std::vector<std::string> lines;
        for (const std::string& line : logLines)
            if (line.rfind("GlRenderer:", 0) == 0) lines.push_back(line);
        return lines;
    }

    std::unique_ptr<EglContext> egl;
    std::unique_ptr<GlRenderer> gl;
    std::vector<std::string> logLines;
    LogSinkHandle sink{[this](const std::string& line) { logLines.push_back(line); }};
};

}  // namespace engine::testing
