#include "GlTestSupport.h"

#include <engine/resources/SpriteFrame.h>
#include <engine/scene/Label.h>
#include <engine/scene/LayerColor.h>
#include <engine/scene/NodeGrid.h>
#include <engine/scene/Sprite.h>

namespace engine::testing {
namespace {

TEST_F(GlRenderTest, TextureLandsOnItsPixelsAtTheFrameScale) {
    // As under the software renderer: pixels 196..203 across and 556..563 down.
    Sprite* sprite = Sprite::createWithTexture(makeSolidTexture(4, 4, kRed));
    sprite->setPosition(Vec2(100, 200));
    scene->addChild(sprite);
    SurfacePtr frame = drawGlFrame();
    ASSERT_NE(frame, nullptr);
    for (auto [x, y] : {std::pair{196, 556}, {203, 556}, {196, 563}, {203, 563}, {200, 560}})
        EXPECT_EQ(pixelAt(frame.get(), x, y), kRed) << x << ", " << y;
    for (auto [x, y] : {std::pair{195, 560}, {204, 560}, {200, 555}, {200, 564}})
        EXPECT_EQ(pixelAt(frame.get(), x, y), kBlack) << x << ", " << y;
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

}  // namespace
}  // namespace engine::testing
