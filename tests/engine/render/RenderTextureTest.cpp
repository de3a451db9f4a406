#include "RenderTestSupport.h"

#include <engine/base/AutoreleasePool.h>
#include <engine/scene/LayerColor.h>
#include <engine/scene/RenderTexture.h>
#include <engine/scene/Sprite.h>

#include "PngRead.h"

namespace engine::testing {
namespace {

constexpr Color4B kClear{0, 0, 0, 0};

class RenderTextureDrawingTest : public RenderTest {
protected:
    // A 2 x 2 sprite whose bottom-left corner is at (x, y) in canvas pixels.
    Sprite* square(Color4B color, float x, float y) {
        Sprite* sprite = Sprite::createWithTexture(makeSolidTexture(2, 2, color));
        sprite->setAnchorPoint(Vec2(0, 0));
        sprite->setPosition(Vec2(x, y));
        return sprite;
    }
    Color4B canvasPixel(RenderTexture* canvas, int x, int y) {
        return pixelAt(canvas->getTexture()->pixels(), x, y);
    }
};

TEST_F(RenderTextureDrawingTest, NodesDrawnBetweenBeginAndEndAddUpInTheTexture) {
    RenderTexture* canvas = RenderTexture::create(8, 4);
    canvas->begin();
    canvas->visitInto(square(kRed, 0, 0));
    canvas->end();
    // Points are pixels with y up: the bottom-left square is in rows 2 and 3.
    EXPECT_EQ(canvasPixel(canvas, 0, 3), kRed);
    EXPECT_EQ(canvasPixel(canvas, 1, 2), kRed);
    EXPECT_EQ(canvasPixel(canvas, 2, 3), kClear);
    EXPECT_EQ(canvasPixel(canvas, 0, 1), kClear);

    // A later drawing keeps what is there; so does a clear() made between drawings, which
    // the next begin() picks up.
    canvas->begin();
    Sprite* green = square(kGreen, 6, 2);
    green->visit(*canvas->drawingRenderer(), AffineTransform::identity(), 1);
    canvas->end();
    EXPECT_EQ(canvasPixel(canvas, 0, 3), kRed);
    EXPECT_EQ(canvasPixel(canvas, 7, 0), kGreen);
    canvas->clear(0, 0, 1, 1);
    canvas->begin();
    canvas->visitInto(square(kRed, 3, 1));
    canvas->end();
    EXPECT_EQ(canvasPixel(canvas, 0, 3), kBlue);
    EXPECT_EQ(canvasPixel(canvas, 3, 2), kRed);

    // Outside begin / end nothing is drawn.
    EXPECT_EQ(canvas->drawingRenderer(), nullptr);
    canvas->visitInto(square(kGreen, 0, 0));
    EXPECT_EQ(canvasPixel(canvas, 0, 3), kBlue);
}

// As a brush draws: stroke after stroke with no look in between, and the picture held by someone else
// after its canvas is gone.
TEST_F(RenderTextureDrawingTest, StrokesUnreadInBetweenAllShowAndOutliveTheCanvas) {
    RenderTexture* canvas = RenderTexture::create(8, 4);
    for (const auto& [colour, x] : {std::pair{kRed, 0.f}, {kGreen, 3.f}, {kBlue, 6.f}}) {
        canvas->begin();
        canvas->visitInto(square(colour, x, 0));
        canvas->end();
    }
    RefPtr<Texture2D> picture(canvas->getTexture());
    AutoreleasePool::current().drain();  // the canvas goes
    EXPECT_EQ(pixelAt(picture->pixels(), 0, 3), kRed);
    EXPECT_EQ(pixelAt(picture->pixels(), 3, 3), kGreen);
    EXPECT_EQ(pixelAt(picture->pixels(), 7, 2), kBlue);
    EXPECT_EQ(pixelAt(picture->pixels(), 5, 3), kClear);
}

TEST_F(RenderTextureDrawingTest, ClearingWhileDrawingWipesWhatCameBefore) {
    RenderTexture* canvas = RenderTexture::create(4, 4);
    canvas->begin();
    canvas->visitInto(square(kRed, 0, 0));
    canvas->beginWithClear(0, 1, 0, 1);  // nested: the same drawing goes on
    canvas->visitInto(square(kBlue, 2, 2));
    canvas->end();
    Image midway = canvas->newImage();
    ASSERT_FALSE(midway.empty());
    EXPECT_EQ(pixelAt(midway, 0, 3), kGreen) << "what is drawn so far";
    canvas->end();
    EXPECT_EQ(canvasPixel(canvas, 0, 3), kGreen);
    EXPECT_EQ(canvasPixel(canvas, 2, 0), kBlue);
}

TEST_F(RenderTextureDrawingTest, SceneDrawnIntoACanvasOfTheDesignSizeAndShownOnScreen) {
    LayerColor* patch = LayerColor::create(kRed, 10, 20);
    patch->setPosition(Vec2(100, 400));
    scene->addChild(patch);
    RenderTexture* canvas = RenderTexture::create(320, 480);
    canvas->begin();
    canvas->visitInto(scene);
    canvas->end();
    // Design point (105, 410) is canvas pixel (105, 480 - 410).
    EXPECT_EQ(canvasPixel(canvas, 105, 70), kRed);
    EXPECT_EQ(canvasPixel(canvas, 105, 50), kClear);

    // The canvas shows its new picture: in place of the scene, centred, at the frame scale.
    scene->removeAllChildren();
    canvas->setPosition(Vec2(160, 240));
    scene->addChild(canvas);
    Image frame = drawFrame();
    EXPECT_EQ(pixelAt(frame, 210, 140), kRed);
    EXPECT_EQ(pixelAt(frame, 210, 100), kBlack);
}

TEST_F(RenderTextureDrawingTest, SavedFilesReadBackUprightWithOrWithoutAlpha) {
    RenderTexture* canvas = RenderTexture::create(4, 2);
    canvas->begin();
    Sprite* top = square(Color4B{255, 0, 0, 255}, 0, 0);
    top->setPosition(Vec2(0, 1));
    top->setScaleY(0.5f);  // the top row only
    top->setOpacity(128);
    canvas->visitInto(top);
    canvas->end();

    struct Case {
        bool withAlpha;
        bool hasAlphaChannel;
    };
    for (const Case& c : {Case{true, true}, {false, false}}) {
        const std::string name = c.withAlpha ? "with.png" : "without.png";
        ASSERT_TRUE(canvas->saveToFile(name, c.withAlpha));
        const std::string path = harness.writableFolder() + "/" + name;
        Image rgba = test_support::readPngFile(path);
        ASSERT_FALSE(rgba.empty()) << name;
        EXPECT_EQ(test_support::pngColourType(path) == test_support::kPngRgba, c.hasAlphaChannel) << name;
        ASSERT_EQ(rgba.width(), 4);
        ASSERT_EQ(rgba.height(), 2);
        const Color4B topLeft = pixelAt(rgba, 0, 0);
        EXPECT_TRUE(near(topLeft, Color4B{128, 0, 0, static_cast<std::uint8_t>(c.withAlpha ? 128 : 255)}, 1))
            << name << " " << topLeft;
        EXPECT_EQ(pixelAt(rgba, 0, 1), (Color4B{0, 0, 0, static_cast<std::uint8_t>(c.withAlpha ? 0 : 255)}))
            << name;
    }
    EXPECT_FALSE(canvas->saveToFile("no-such-folder/picture.png", true));
}

}  // namespace
}  // namespace engine::testing
