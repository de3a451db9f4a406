/*
 * Checks what LayerColor hands to a renderer and what RenderTexture keeps in its texture, without
 * drawing to a real frame. For the layers, a recording Renderer takes the place of the real one
 * while the director draws the scene, so the tests read back rectangles and colours in draw order.
 * For the canvases, the tests read the texture's pixels and generation number directly, and follow
 * the nesting count through begin and end.
 */
#include "InputTestSupport.h"

#include <engine/render/Renderer.h>
#include <engine/resources/Texture2D.h>
#include <engine/scene/LayerColor.h>
#include <engine/scene/RenderTexture.h>
#include <engine/scene/Sprite.h>

#include <SDL.h>

namespace engine::testing {
namespace {

class RectRecorder final : public Renderer {
public:
    struct Drawn {
        Rect world;
        Color4B color;
    };
    // Textured quads are dropped, so the recorded count covers solid rectangles alone.
    void drawQuad(const TexturedQuad&) override {}
    void drawSolidRect(const Rect& local, const AffineTransform& nodeToWorld, Color4B color) override {
        // The rectangle is stored after the node's transform, so it shows where the layer lands in
        // the scene, not its local origin.
        rects.push_back({nodeToWorld.apply(local), color});
    }
    std::vector<Drawn> rects;
};

class LayerColorTest : public InputTest {};

TEST_F(LayerColorTest, FactoriesSetColourOpacityAndSize) {
    LayerColor* plain = LayerColor::create();
    EXPECT_EQ(plain->getColor4B(), (Color4B{0, 0, 0, 0}));
    EXPECT_EQ(plain->getContentSize(), Size(320, 480));
    LayerColor* window = LayerColor::create(Color4B{10, 20, 30, 128});
    EXPECT_EQ(window->getColor(), (Color3B{10, 20, 30}));
    EXPECT_EQ(window->getOpacity(), 128);
    EXPECT_EQ(window->getContentSize(), Size(320, 480));
    EXPECT_EQ(LayerColor::create(Color4B{}, 100, 50)->getContentSize(), Size(100, 50));
    EXPECT_STREQ(window->typeName(), "LayerColor");
}

TEST_F(LayerColorTest, DrawsItsRectangleAndDoesNotFadeWhatIsOnIt) {
    Layer* parent = Layer::create();
    parent->setOpacity(128);  // layers pass their opacity down
    LayerColor* backdrop = LayerColor::create(Color4B{200, 100, 50, 128}, 100, 50);
    backdrop->setPosition(Vec2(10, 20));
    LayerColor* onTop = LayerColor::create(Color4B{1, 2, 3, 255}, 10, 10);
    backdrop->addChild(onTop);
    parent->addChild(backdrop);
    scene->addChild(parent);

    RectRecorder recorder;
    director->drawScene(recorder);
    // A parent draws before its child, so index 0 is the backdrop and 1 the layer on it.
    ASSERT_EQ(recorder.rects.size(), 2u);
    EXPECT_EQ(recorder.rects[0].world, Rect(10, 20, 100, 50));
    // Own alpha times the parent's opacity: 128 * 128 / 255 is about 64.
    EXPECT_EQ(recorder.rects[0].color, (Color4B{200, 100, 50, 64}));
    // Faded by the plain layer above, not by the translucent backdrop it sits on.
    EXPECT_EQ(recorder.rects[1].world, Rect(10, 20, 10, 10));
    // 255 * 128 / 255 = 128; had the backdrop passed its opacity on too, this would be about 64.
    EXPECT_EQ(recorder.rects[1].color, (Color4B{1, 2, 3, 128}));
}

class RenderTextureTest : public InputTest {};

TEST_F(RenderTextureTest, ShowsItsTextureCentredAndClearsItsPixels) {
    EXPECT_EQ(RenderTexture::create(0, 10), nullptr);
    RenderTexture* canvas = RenderTexture::create(8, 4);
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->getContentSize(), Size(8, 4));
    ASSERT_NE(canvas->getTexture(), nullptr);
    EXPECT_EQ(canvas->getTexture()->getPixelsWide(), 8);
    EXPECT_EQ(canvas->getTexture()->getPixelsHigh(), 4);
    canvas->setPosition(Vec2(160, 240));
    // The picture's centre is the canvas position.
    EXPECT_EQ(canvas->getSprite()->convertToWorldSpace(Vec2(4, 2)), Vec2(160, 240));

    const std::uint64_t before = canvas->getTexture()->generation();
    canvas->clear(1, 0, 0, 1);
    EXPECT_NE(canvas->getTexture()->generation(), before) << "renderers must upload the new pixels";
    // Four bytes a pixel, red first and alpha at index 3; a float channel of 1 is stored as 255.
    const std::uint8_t* bytes = canvas->getTexture()->pixels().data();
    EXPECT_EQ(bytes[0], 255);
    EXPECT_EQ(bytes[1], 0);
    EXPECT_EQ(bytes[3], 255);
    EXPECT_EQ(canvas->getClearColor(), (Color4F{1, 0, 0, 1}));
}

TEST_F(RenderTextureTest, BeginAndEndNest) {
    RenderTexture* canvas = RenderTexture::create(4, 4);
    // If this call took the depth to -1, the two begins below would reach only 1, not 2.
    canvas->end();  // unmatched: ignored
    EXPECT_FALSE(canvas->isDrawing());
    canvas->begin();
    canvas->beginWithClear(0, 0, 1, 1);
    EXPECT_EQ(canvas->nestingDepth(), 2);
    canvas->end();
    EXPECT_TRUE(canvas->isDrawing());
    canvas->end();
    EXPECT_FALSE(canvas->isDrawing());
}

}  // namespace
}  // namespace engine::testing
