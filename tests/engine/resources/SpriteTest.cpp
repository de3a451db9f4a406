/*
 * Checks what a sprite shows and what it hands to the renderer. Sprites are made from a file, a
 * sheet frame, or nothing, then changed through their setters, and the tests compare their sizes,
 * texture rectangles and names. Drawing is checked by visiting the sprite with a recorder and
 * inspecting the one quad it emits. Textures and frames come from the Director's caches, which the
 * fixture fills from generated pictures and a fixture list.
 */
#include "ResourceTestSupport.h"

#include <engine/base/Director.h>
#include <engine/resources/SpriteFrameCache.h>
#include <engine/resources/TextureCache.h>
#include <engine/scene/Sprite.h>

namespace engine {
namespace {

using testsupport::QuadRecorder;
using testsupport::ResourceTest;

class SpriteTest : public ResourceTest {
protected:
    SpriteTest() {
        assets_.writePng("hero.png", 30, 20);
        assets_.writePng("wide.png", 50, 10);
        assets_.writePng("sheet.png", 64, 64);
        // The sheet has to be written first: without it the frames would show the checker, and the
        // extra log line would upset the tests that count lines.
        Director::getInstance()->spriteFrameCache().addSpriteFramesWithFile("frames_format2.plist");
    }
    // Visits from an identity transform, so the quad's nodeToWorld is the sprite's own placement.
    // If nothing was drawn the expectation fails and an empty quad is returned, since front() on
    // an empty vector is undefined.
    static TexturedQuad drawn(Sprite* sprite, float parentOpacity = 1) {
        QuadRecorder recorder;
        sprite->visit(recorder, AffineTransform::identity(), parentOpacity);
        EXPECT_EQ(recorder.quads.size(), 1u);
        return recorder.quads.empty() ? TexturedQuad{} : recorder.quads.front();
    }
};

TEST_F(SpriteTest, FromAFileShowsTheWholePicture) {
    Sprite* sprite = Sprite::create("hero.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_STREQ(sprite->typeName(), "Sprite");
    EXPECT_EQ(sprite->imageName(), "hero.png");
    EXPECT_EQ(sprite->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(sprite->getContentSize(), Size(30, 20));
    EXPECT_EQ(sprite->getTextureRect(), Rect(0, 0, 30, 20));
    EXPECT_EQ(sprite->getTexture(), Director::getInstance()->textureCache().textureForKey("hero.png"));
    sprite->setPosition(100, 100);
    // The centre anchor puts the corner at 100 - 30/2 = 85 and 100 - 20/2 = 90.
    EXPECT_EQ(sprite->boundingBox(), Rect(85, 90, 30, 20));
}

TEST_F(SpriteTest, AMissingPictureStillGivesASprite) {
    Sprite* sprite = Sprite::create("absent.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_TRUE(sprite->getTexture()->isMissing());
    // This is the size of the checker that replaces a missing picture, while the name stays the
    // requested one.
    EXPECT_EQ(sprite->getContentSize(), Size(64, 64));
    EXPECT_EQ(sprite->imageName(), "absent.png");
    EXPECT_EQ(logCount(), 1u);
}

TEST_F(SpriteTest, FactoriesWithoutASourceGiveNull) {
    EXPECT_EQ(Sprite::createWithSpriteFrameName("nope.png"), nullptr);
    EXPECT_EQ(logCount(), 1u) << "the frame cache reports it; the sprite adds nothing";
    EXPECT_EQ(Sprite::createWithTexture(nullptr), nullptr);
    EXPECT_EQ(Sprite::createWithSpriteFrame(nullptr), nullptr);

    Sprite* empty = Sprite::create();
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->getContentSize(), Size());
    QuadRecorder recorder;
    empty->visit(recorder, AffineTransform::identity(), 1);
    EXPECT_TRUE(recorder.quads.empty());
}

// A new texture resets the rectangle and size if the sprite showed its whole old picture or had
// none. A rectangle chosen by hand or by a sheet frame is kept and applied to the new texture.
TEST_F(SpriteTest, SetTextureFollowsTheNewPictureOnlyWhenTheWholeOneWasShown) {
    Texture2D* wide = Director::getInstance()->textureCache().addImage("wide.png");

    Sprite* whole = Sprite::create("hero.png");
    whole->setTexture(wide);
    EXPECT_EQ(whole->getContentSize(), Size(50, 10));
    EXPECT_EQ(whole->getTextureRect(), Rect(0, 0, 50, 10));
    EXPECT_EQ(whole->imageName(), "wide.png");

    Sprite* part = Sprite::create("hero.png");
    part->setTextureRect(Rect(2, 2, 10, 8));
    part->setTexture(wide);
    EXPECT_EQ(part->getContentSize(), Size(10, 8));
    EXPECT_EQ(part->getTextureRect(), Rect(2, 2, 10, 8));

    Sprite* empty = Sprite::create();
    empty->setTexture(wide);
    EXPECT_EQ(empty->getContentSize(), Size(50, 10));

    Sprite* framed = Sprite::createWithSpriteFrameName("two_plain.png");
    framed->setTexture(wide);
    EXPECT_EQ(framed->getTextureRect(), Rect(0, 0, 40, 24)) << "a sheet frame is not the whole sheet";
}

TEST_F(SpriteTest, TrimmedTurnedFrameDrawsWhereTheOriginalPictureWas) {
    Sprite* sprite = Sprite::createWithSpriteFrameName("two_turned.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->imageName(), "two_turned.png");
    EXPECT_EQ(sprite->getContentSize(), Size(24, 34));

    // 20 x 30 trimmed out of 24 x 34, centred, then moved by the offset (2, -1).
    TexturedQuad quad = drawn(sprite);
    // The margins are (24 - 20) / 2 = 2 and (34 - 30) / 2 = 2, so the offset gives x = 2 + 2 = 4
    // and y = 2 - 1 = 1.
    EXPECT_EQ(quad.local, Rect(4, 1, 20, 30));
    EXPECT_TRUE(quad.textureRotated);
    EXPECT_EQ(quad.texturePixels, Rect(0, 24, 30, 20)) << "stored turned in the sheet";
    EXPECT_EQ(quad.texture->getName(), "sheet.png");

    sprite->setFlipX(true);
    quad = drawn(sprite);
    EXPECT_TRUE(quad.flipX);
    EXPECT_FALSE(quad.flipY);
    // Mirrored within the width of 24, the left edge becomes 24 - 4 - 20 = 0; y is untouched by a
    // horizontal flip.
    EXPECT_EQ(quad.local, Rect(0, 1, 20, 30)) << "the offset mirrors with the picture";
}

TEST_F(SpriteTest, DrawsWithItsColourAndTheOpacityPassedDown) {
    Sprite* sprite = Sprite::create("hero.png");
    sprite->setColor(Color3B{200, 100, 50});
    sprite->setOpacity(128);
    sprite->setBlendFunc(BlendFunc::additive());
    sprite->setPosition(10, 20);

    const TexturedQuad quad = drawn(sprite, 0.5f);
    // The alpha is 128 * 0.5 = 64. The colour channels arrive unscaled, so opacity is not
    // multiplied into them here.
    EXPECT_EQ(quad.color, (Color4B{200, 100, 50, 64}));
    EXPECT_EQ(quad.blend, BlendFunc::additive());
    EXPECT_EQ(quad.local, Rect(0, 0, 30, 20));
    EXPECT_EQ(quad.texturePixels, Rect(0, 0, 30, 20));
    // Position minus half the size: 10 - 15 = -5 and 20 - 10 = 10.
    EXPECT_EQ(quad.nodeToWorld.apply(Vec2()), Vec2(-5, 10)) << "anchored at its centre";
}

TEST_F(SpriteTest, DisplayFrameRoundTrips) {
    SpriteFrame* turned = Director::getInstance()->spriteFrameCache().spriteFrameByName("two_turned.png");
    SpriteFrame* plain = Director::getInstance()->spriteFrameCache().spriteFrameByName("two_plain.png");
    Sprite* sprite = Sprite::create("hero.png");
    EXPECT_FALSE(sprite->isFrameDisplayed(turned));

    sprite->setDisplayFrame(turned);
    EXPECT_TRUE(sprite->isFrameDisplayed(turned));
    EXPECT_FALSE(sprite->isFrameDisplayed(plain));
    EXPECT_EQ(sprite->imageName(), "two_turned.png");
    EXPECT_EQ(sprite->getContentSize(), Size(24, 34));

    SpriteFrame* shown = sprite->displayFrame();
    ASSERT_NE(shown, nullptr);
    // Compared by value, not by pointer, so displayFrame() may return a different object that
    // describes the same picture.
    EXPECT_EQ(shown->getRect(), turned->getRect());
    EXPECT_EQ(shown->getOriginalSize(), turned->getOriginalSize());
    sprite->setSpriteFrame(plain);
    EXPECT_FALSE(sprite->isFrameDisplayed(turned));
    // Setting the returned frame must count as showing the original one, which lets a caller save
    // a frame and restore it later.
    sprite->setDisplayFrame(shown);
    EXPECT_TRUE(sprite->isFrameDisplayed(turned));
}

}  // namespace
}  // namespace engine
