/*
 * Draws a fixed scene of a backdrop, many sprites and a label over and over, and checks that the
 * later frames make no heap allocation. One line suffices for the order: build, warm up, then
 * count.
 */
#include "AllocationCounter.h"
#include "RenderTestSupport.h"

#include <engine/scene/Label.h>
#include <engine/scene/LayerColor.h>
#include <engine/scene/Sprite.h>

namespace engine::testing {
namespace {

class SteadyFrameTest : public RenderTest {};

TEST_F(SteadyFrameTest, RepeatedFramesAllocateNothing) {
    scene->addChild(LayerColor::create(Color4B{10, 20, 30, 255}));
    Texture2D* red = makeSolidTexture(4, 4, kRed);
    Texture2D* green = makeSolidTexture(4, 4, kGreen);
    // Enough quads to outgrow a small batch, changing texture and blend on the way.
    for (int i = 0; i < 1500; ++i) {
        // The texture changes after each run of 150 sprites: i = 0 to 149 is red, 150 to 299
        // green, 300 red again, ten runs in all.
        Sprite* sprite = Sprite::createWithTexture(i % 300 < 150 ? red : green);
        sprite->setPosition(Vec2(static_cast<float>(i % 40) * 8, static_cast<float>(i / 40) * 12));
        if (i % 500 == 0) sprite->setBlendFunc(BlendFunc::additive());
        scene->addChild(sprite);
    }
    Label* label = Label::create("steady", "Verdana", 16);
    label->setPosition(Vec2(160, 400));
    scene->addChild(label);
    const auto frame = [&] {
        renderer->beginFrame(kBlack);
        director->drawScene(*renderer);
        renderer->endFrame();
    };
    // Warm-up frames: whatever the first draws set up must be over before the counter below
    // exists.
    for (int i = 0; i < 3; ++i) frame();

    test_support::AllocationCounter counter;
    for (int i = 0; i < 5; ++i) frame();
    EXPECT_EQ(counter.count(), 0);
}

}  // namespace
}  // namespace engine::testing
