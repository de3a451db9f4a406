#include "RenderTestSupport.h"

#include <engine/render/SdlBlendMode.h>
#include <engine/render/ViewMapping.h>
#include <engine/resources/SpriteFrame.h>
#include <engine/scene/Label.h>
#include <engine/scene/LayerColor.h>
#include <engine/scene/Sprite.h>

#include "PngRead.h"

namespace engine::testing {
namespace {

class SdlRendererTest : public RenderTest {
protected:
    Sprite* addSprite(Texture2D* texture, Vec2 at, int z = 0) {
        Sprite* sprite = Sprite::createWithTexture(texture);
        sprite->setPosition(at);
        scene->addChild(sprite, z);
        return sprite;
    }
};

TEST_F(SdlRendererTest, TextureLandsOnItsPixelsAtTheFrameScale) {
    // A 4 x 4 picture centred on (100, 200) covers points 98..102 x 198..202: pixels 196..203 across
    // and, counted from the top of the 960 pixel frame, 556..563.
    addSprite(makeSolidTexture(4, 4, kRed), Vec2(100, 200));
    Image frame = drawFrame();
    ASSERT_FALSE(frame.empty());
    ASSERT_EQ(frame.width(), 640);
    ASSERT_EQ(frame.height(), 960);
    for (auto [x, y] : {std::pair{196, 556}, {203, 556}, {196, 563}, {203, 563}, {200, 560}})
        EXPECT_EQ(pixelAt(frame, x, y), kRed) << x << ", " << y;
    for (auto [x, y] : {std::pair{195, 560}, {204, 560}, {200, 555}, {200, 564}})
        EXPECT_EQ(pixelAt(frame, x, y), kBlack) << x << ", " << y;
}

TEST_F(SdlRendererTest, ViewMappingFollowsTheDirectorFit) {
    // 768 x 960 is wider than 2:3: the scale is 2.4 and the top and bottom are cropped.
    director->setFrameSize(768, 960);
    const ViewMapping view = ViewMapping::fromDirector(director, 960);
    for (Vec2 p : {Vec2(0, 0), Vec2(320, 480), Vec2(17.5f, 301)}) {
        const Vec2 expected = director->convertToFrame(p);
        EXPECT_NEAR(view.toPixels(p).x, expected.x, 1e-3f);
        EXPECT_NEAR(view.toPixels(p).y, expected.y, 1e-3f);
    }
    EXPECT_EQ(ViewMapping::fromDirector(nullptr, 50), ViewMapping::pointsAsPixels(50));
}

// The upright picture is 4 x 8 with its top-left quarter green; the frame probes the centre of
// each quarter of the drawn sprite, named by where it is on screen.
enum Corner { TopLeft, TopRight, BottomLeft, BottomRight };

Color4B markedPicture(int x, int y) {
    return x < 2 && y < 4 ? kGreen : kRed;
}

Corner greenCorner(const Image& frame, Vec2 centrePixels, float halfW, float halfH) {
    const Vec2 probes[] = {
        {-halfW / 2, -halfH / 2}, {halfW / 2, -halfH / 2}, {-halfW / 2, halfH / 2}, {halfW / 2, halfH / 2}};
    int found = -1;
    for (int i = 0; i < 4; ++i) {
        const Color4B c = pixelAt(frame, static_cast<int>(centrePixels.x + probes[i].x),
                                  static_cast<int>(centrePixels.y + probes[i].y));
        if (c == kGreen) {
            EXPECT_EQ(found, -1) << "green in two corners";
            found = i;
        } else {
            EXPECT_EQ(c, kRed) << "corner " << i;
        }
    }
    return static_cast<Corner>(found);
}

class MarkedPictureTest : public SdlRendererTest {
protected:
    // The picture whole, or as a frame of a sheet that holds it turned 90 degrees clockwise (8 wide,
    // 4 high) at (3, 1) on blue.
    Sprite* markedSprite(bool turnedInSheet) {
        scene->removeAllChildren();
        SpriteFrame* frame = turnedInSheet ? SpriteFrame::createWithTexture(sheet.get(), Rect(3, 1, 4, 8),
                                                                            true, Vec2(), Size(4, 8))
                                           : SpriteFrame::createWithTexture(plain.get(), Rect(0, 0, 4, 8));
        Sprite* sprite = Sprite::createWithSpriteFrame(frame);
        sprite->setPosition(Vec2(160, 240));
        scene->addChild(sprite);
        return sprite;
    }

    // Held: the fixture's first frame drains the autoreleased originals.
    RefPtr<Texture2D> plain{makeTexture(4, 8, markedPicture)};
    RefPtr<Texture2D> sheet{makeTexture(12, 6, [](int x, int y) {
        const int sx = x - 3, sy = y - 1;
        if (sx < 0 || sy < 0 || sx >= 8 || sy >= 4) return kBlue;
        // Stored (sx, sy) holds upright (sy, 7 - sx).
        return markedPicture(sy, 7 - sx);
    })};
};

TEST_F(MarkedPictureTest, RotationTurnsTheMarkedCornerClockwise) {
    struct Case {
        float degrees;
        Corner expected;
    };
    for (bool turnedInSheet : {false, true}) {
        Sprite* sprite = markedSprite(turnedInSheet);
        for (const Case& c : {Case{0, TopLeft}, {90, TopRight}, {180, BottomRight}, {270, BottomLeft}}) {
            sprite->setRotation(c.degrees);
            Image frame = drawFrame();
            // Turned a quarter, the 8 x 16 pixel sprite lies 16 x 8.
            const bool quarter = c.degrees == 90 || c.degrees == 270;
            EXPECT_EQ(greenCorner(frame, Vec2(320, 480), quarter ? 8 : 4, quarter ? 4 : 8), c.expected)
                << c.degrees << " degrees, turned in sheet " << turnedInSheet;
        }
    }
}

TEST_F(MarkedPictureTest, SheetFramesStoredTurnedAndFlipsShowUpright) {
    struct Case {
        bool turnedInSheet, flipX, flipY;
        Corner expected;
    };
    for (const Case& c : {Case{false, false, false, TopLeft},
                          {false, true, false, TopRight},
                          {false, false, true, BottomLeft},
                          {false, true, true, BottomRight},
                          {true, false, false, TopLeft},
                          {true, true, false, TopRight},
                          {true, false, true, BottomLeft},
                          {true, true, true, BottomRight}}) {
        scene->removeAllChildren();
        SpriteFrame* frame = c.turnedInSheet ? SpriteFrame::createWithTexture(sheet.get(), Rect(3, 1, 4, 8),
                                                                              true, Vec2(), Size(4, 8))
                                             : SpriteFrame::createWithTexture(plain.get(), Rect(0, 0, 4, 8));
        Sprite* sprite = Sprite::createWithSpriteFrame(frame);
        sprite->setFlipX(c.flipX);
        sprite->setFlipY(c.flipY);
        sprite->setPosition(Vec2(160, 240));
        scene->addChild(sprite);
        Image shot = drawFrame();
        EXPECT_EQ(greenCorner(shot, Vec2(320, 480), 4, 8), c.expected)
            << "turned " << c.turnedInSheet << " flipX " << c.flipX << " flipY " << c.flipY;
    }
}

TEST_F(SdlRendererTest, OpacityBlendsOverTheClearColour) {
    Sprite* sprite = addSprite(makeSolidTexture(4, 4, kRed), Vec2(160, 240));
    sprite->setOpacity(128);
    Image frame = drawFrame(Color4B{0, 0, 200, 255});
    // 128 / 255 of red over 127 / 255 of the blue clear colour.
    EXPECT_TRUE(near(pixelAt(frame, 320, 480), (Color4B{128, 0, 100, 255}), 2)) << pixelAt(frame, 320, 480);
}

TEST_F(SdlRendererTest, ColourTintsTexturesAndUntexturedQuads) {
    Sprite* sprite = addSprite(makeSolidTexture(4, 4, kWhite), Vec2(100, 100));
    sprite->setColor(Color3B{255, 128, 0});
    // Code-built particles come without a texture: a plain quad in their colour.
    TexturedQuad plain;
    plain.local = Rect(200, 300, 4, 4);
    plain.color = Color4B{10, 200, 30, 255};

    renderer->beginFrame(kBlack);
    director->drawScene(*renderer);
    renderer->drawQuad(plain);
    Image frame = renderer->readFrame();
    renderer->endFrame();
    EXPECT_TRUE(near(pixelAt(frame, 200, 760), (Color4B{255, 128, 0, 255}), 1)) << pixelAt(frame, 200, 760);
    EXPECT_EQ(pixelAt(frame, 404, 356), (Color4B{10, 200, 30, 255}));
}

TEST_F(SdlRendererTest, LaterAndHigherChildrenDrawOnTop) {
    struct Case {
        int redZ, greenZ;
        Color4B onTop;
    };
    for (const Case& c : {Case{0, 0, kGreen}, {1, 0, kRed}, {0, -1, kRed}, {-2, -1, kGreen}}) {
        scene->removeAllChildren();
        addSprite(makeSolidTexture(4, 4, kRed), Vec2(160, 240), c.redZ);
        addSprite(makeSolidTexture(4, 4, kGreen), Vec2(161, 240), c.greenZ);
        Image frame = drawFrame();
        EXPECT_EQ(pixelAt(frame, 320, 480), c.onTop) << c.redZ << " / " << c.greenZ;
        // Where they do not overlap each still shows.
        EXPECT_EQ(pixelAt(frame, 316, 480), kRed);
        EXPECT_EQ(pixelAt(frame, 325, 480), kGreen);
    }
}

TEST_F(SdlRendererTest, BlendFunctionsMapToSdlModes) {
    using F = BlendFactor;
    struct Case {
        BlendFunc blend;
        SDL_BlendMode mode;
    };
    for (const Case& c : {Case{BlendFunc::alphaNonPremultiplied(), SDL_BLENDMODE_BLEND},
                          {BlendFunc::alphaPremultiplied(), SDL_BLENDMODE_BLEND},
                          {BlendFunc::additive(), SDL_BLENDMODE_ADD},
                          {{F::One, F::One}, SDL_BLENDMODE_ADD},
                          {{F::DstColor, F::Zero}, SDL_BLENDMODE_MOD},
                          {{F::OneMinusDstColor, F::SrcColor}, SDL_BLENDMODE_BLEND}})
        EXPECT_EQ(toSdlBlendMode(c.blend), c.mode)
            << static_cast<int>(c.blend.src) << ", " << static_cast<int>(c.blend.dst);
}

TEST_F(SdlRendererTest, AdditiveBlendingAddsToWhatIsBelow) {
    addSprite(makeSolidTexture(4, 4, Color4B{0, 0, 150, 255}), Vec2(160, 240));
    Sprite* glow = addSprite(makeSolidTexture(4, 4, Color4B{200, 0, 200, 255}), Vec2(160, 240));
    glow->setBlendFunc(BlendFunc::additive());
    glow->setOpacity(128);
    Image frame = drawFrame();
    // Half the glow is added: blue saturates, red is half the glow's.
    EXPECT_TRUE(near(pixelAt(frame, 320, 480), (Color4B{100, 0, 250, 255}), 2)) << pixelAt(frame, 320, 480);
    glow->setBlendFunc(BlendFunc::alphaNonPremultiplied());
    frame = drawFrame();
    EXPECT_TRUE(near(pixelAt(frame, 320, 480), (Color4B{100, 0, 175, 255}), 2)) << pixelAt(frame, 320, 480);
}

TEST_F(SdlRendererTest, LayerColorFillsItsRectangle) {
    LayerColor* layer = LayerColor::create(Color4B{0, 0, 255, 255}, 10, 5);
    layer->setPosition(Vec2(20, 30));
    scene->addChild(layer);
    Image frame = drawFrame();
    // Points 20..30 x 30..35: pixels 40..59 across, 890..899 down.
    EXPECT_EQ(pixelAt(frame, 40, 899), kBlue);
    EXPECT_EQ(pixelAt(frame, 59, 890), kBlue);
    EXPECT_EQ(pixelAt(frame, 60, 895), kBlack);
    EXPECT_EQ(pixelAt(frame, 50, 889), kBlack);
}

TEST_F(SdlRendererTest, ChangedPixelsAreUploadedAgain) {
    Texture2D* texture = makeSolidTexture(4, 4, kRed);
    addSprite(texture, Vec2(160, 240));
    EXPECT_EQ(pixelAt(drawFrame(), 320, 480), kRed);
    // Same size and a new size both show what the texture now holds.
    for (int size : {4, 6}) {
        Image green(size, size);
        green.fill(Color4B{0, 255, 0, 255});
        texture->updateWithImage(std::move(green));
        EXPECT_EQ(pixelAt(drawFrame(), 320, 480), kGreen) << size;
        Image red(size, size);
        red.fill(Color4B{255, 0, 0, 255});
        texture->updateWithImage(std::move(red));
        EXPECT_EQ(pixelAt(drawFrame(), 320, 480), kRed) << size;
    }
    EXPECT_EQ(renderer->cachedTextureCount(), 1u);
}

TEST_F(SdlRendererTest, CopiesOfTexturesNoLongerDrawnAreDropped) {
    addSprite(makeSolidTexture(4, 4, kRed), Vec2(100, 100));
    addSprite(makeSolidTexture(4, 4, kGreen), Vec2(200, 100));
    RefPtr<Texture2D> kept(makeSolidTexture(4, 4, kBlue));
    addSprite(kept.get(), Vec2(300, 100));
    drawFrame();
    EXPECT_EQ(renderer->cachedTextureCount(), 3u);
    scene->removeAllChildren();
    director->tick(Harness::kFrame);  // two textures die with their sprites; the third lives on
    drawFrame();
    EXPECT_EQ(renderer->cachedTextureCount(), 1u) << "the copies of dead textures go at the next frame";
    for (std::uint64_t i = 0; i < SdlRenderer::kKeepUnusedTextureFrames; ++i) drawFrame();
    EXPECT_EQ(renderer->cachedTextureCount(), 0u) << "a living texture's copy goes once long undrawn";
}

TEST_F(SdlRendererTest, QuadsSharingTextureAndBlendGoOutTogether) {
    Texture2D* red = makeSolidTexture(4, 4, kRed);
    Texture2D* green = makeSolidTexture(4, 4, kGreen);
    for (int i = 0; i < 10; ++i) addSprite(red, Vec2(10.0f + 10 * i, 100));
    drawFrame();
    EXPECT_EQ(renderer->drawCalls(), 1u);
    for (int i = 0; i < 10; ++i) addSprite(i % 2 ? red : green, Vec2(10.0f + 10 * i, 200));
    Sprite* additive = addSprite(red, Vec2(10, 300));
    additive->setBlendFunc(BlendFunc::additive());
    drawFrame();
    // The red run goes on into the first green; then ten alternations; then the change of blend.
    EXPECT_EQ(renderer->drawCalls(), 1u + 10u + 1u);
}

TEST_F(SdlRendererTest, ARegionReachingPastItsTextureDoesNotBlankItsBatch) {
    // A frame list naming a rectangle larger than its sheet (or a sheet that went missing and became
    // the 64 x 64 checker) must not take the sprites drawn with it out of the frame.
    Texture2D* red = makeSolidTexture(4, 4, kRed);
    addSprite(red, Vec2(100, 200));
    Sprite* overreaching = Sprite::createWithTexture(red, Rect(0, 0, 8, 8));
    overreaching->setPosition(Vec2(200, 200));
    scene->addChild(overreaching);
    Image frame = drawFrame();
    EXPECT_EQ(pixelAt(frame, 200, 560), kRed);
    // The texture, all of it, fills the overreaching quad.
    EXPECT_EQ(pixelAt(frame, 400, 560), kRed);
}

TEST_F(SdlRendererTest, LabelsShowTheirText) {
    Label* label = Label::create("HH", "Verdana", 40);
    label->setColor(Color3B{255, 255, 0});
    label->setPosition(Vec2(160, 240));
    scene->addChild(label);
    Image frame = drawFrame();
    const Size size = label->getContentSize();
    ASSERT_GT(size.width, 10);
    int yellow = 0, other = 0;
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x) {
            const Color4B c = pixelAt(frame, x, y);
            if (c == kBlack) continue;
            const bool inside = std::abs(x - 320) <= size.width && std::abs(y - 480) <= size.height;
            // Glyph edges blend yellow into black: red equals green, no blue.
            if (inside && c.r == c.g && c.b == 0)
                ++yellow;
            else
                ++other;
        }
    EXPECT_GT(yellow, 200);
    EXPECT_EQ(other, 0);
}

TEST_F(SdlRendererTest, SavedFrameReadsBackUpright) {
    // Red in the top half of the design space, so the top of the picture is red.
    LayerColor* top = LayerColor::create(kRed, 320, 240);
    top->setPosition(Vec2(0, 240));
    scene->addChild(top);
    drawFrame();
    // An off-screen frame stays readable after endFrame.
    const std::string path = harness.writableFolder() + "/frame.png";
    ASSERT_TRUE(renderer->saveFrame(path));
    Image rgba = test_support::readPngFile(path);
    ASSERT_FALSE(rgba.empty());
    EXPECT_EQ(rgba.width(), 640);
    EXPECT_EQ(pixelAt(rgba, 10, 10), kRed);
    EXPECT_EQ(pixelAt(rgba, 10, 950), kBlack);
    EXPECT_FALSE(renderer->saveFrame(harness.writableFolder() + "/no/such/folder/frame.png"));
}

}  // namespace
}  // namespace engine::testing
