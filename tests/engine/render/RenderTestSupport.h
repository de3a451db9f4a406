#pragma once
// Shared pieces of the renderer tests: a headless engine with the game's 640 x 960 frame (scale 2),
// an off-screen renderer of that size, pictures made in code and pixel probes.

#include <engine/base/Director.h>
#include <engine/render/FrameRenderer.h>
#include <engine/render/SdlRenderer.h>
#include <engine/resources/Texture2D.h>
#include <engine/scene/Scene.h>
#include <engine/testing/Harness.h>

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <ostream>
#include <vector>

namespace engine {
inline std::ostream& operator<<(std::ostream& out, Color4B c) {
    return out << "(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ")";
}
}  // namespace engine

namespace engine::testing {

constexpr Color4B kBlack{0, 0, 0, 255};
constexpr Color4B kRed{255, 0, 0, 255};
constexpr Color4B kGreen{0, 255, 0, 255};
constexpr Color4B kBlue{0, 0, 255, 255};
constexpr Color4B kWhite{255, 255, 255, 255};

// The pixel (x, y from the top left) of a picture.
inline Color4B pixelAt(const Image& picture, int x, int y) {
    return picture.pixelAt(x, y);
}

inline bool near(Color4B a, Color4B b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance && std::abs(a.a - b.a) <= tolerance;
}

// A picture of w x h pixels coloured by paint(x, y), y from the top.
inline Texture2D* makeTexture(int w, int h, const std::function<Color4B(int, int)>& paint) {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Color4B c = paint(x, y);
            std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * w + x) * 4];
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
            p[3] = c.a;
        }
    return Texture2D::createWithPixels(rgba.data(), w, h);
}

inline Texture2D* makeSolidTexture(int w, int h, Color4B color) {
    return makeTexture(w, h, [color](int, int) { return color; });
}

class RenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        renderer = SdlRenderer::createOffscreen(640, 960);
        ASSERT_NE(renderer, nullptr);
        scene = Scene::create();
        director->runWithScene(scene);
        director->tick(Harness::kFrame);
    }
    void TearDown() override { renderer.reset(); }

    // Draws the running scene over the clear colour and reads the frame back: through the software
    // renderer, or the one given.
    Image drawFrame(Color4B clear = kBlack) { return drawFrame(*renderer, clear); }
    Image drawFrame(FrameRenderer& with, Color4B clear = kBlack) {
        with.beginFrame(clear);
        director->drawScene(with);
        Image frame = with.readFrame();
        with.endFrame();
        return frame;
    }

    Harness harness;
    Director* director = Director::getInstance();
    std::unique_ptr<SdlRenderer> renderer;
    Scene* scene = nullptr;
};

}  // namespace engine::testing
