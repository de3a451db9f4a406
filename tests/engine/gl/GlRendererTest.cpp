#include "GlTestSupport.h"

#include <engine/resources/SpriteFrame.h>
#include <engine/scene/EditBox.h>
#include <engine/scene/Label.h>
#include <engine/scene/LayerColor.h>
#include <engine/scene/NodeGrid.h>
#include <engine/scene/RenderTexture.h>
#include <engine/scene/Sprite.h>

#include <functional>

namespace engine::testing {
namespace {

Sprite* addSprite(Node* parent, Texture2D* texture, Vec2 at) {
    Sprite* sprite = Sprite::createWithTexture(texture);
    sprite->setPosition(at);
    parent->addChild(sprite);
    return sprite;
}

// A 2 x 2 square whose bottom-left corner is at (x, y) in canvas pixels.
Sprite* square(Color4B color, float x, float y) {
    Sprite* sprite = Sprite::createWithTexture(makeSolidTexture(2, 2, color));
    sprite->setAnchorPoint(Vec2(0, 0));
    sprite->setPosition(Vec2(x, y));
    return sprite;
}

TEST_F(GlRenderTest, TextureLandsOnItsPixelsAtTheFrameScale) {
    // As under the software renderer: pixels 196..203 across and 556..563 down.
    addSprite(scene, makeSolidTexture(4, 4, kRed), Vec2(100, 200));
    Image frame = drawGlFrame();
    ASSERT_FALSE(frame.empty());
    for (auto [x, y] : {std::pair{196, 556}, {203, 556}, {196, 563}, {203, 563}, {200, 560}})
        EXPECT_EQ(pixelAt(frame, x, y), kRed) << x << ", " << y;
    for (auto [x, y] : {std::pair{195, 560}, {204, 560}, {200, 555}, {200, 564}})
        EXPECT_EQ(pixelAt(frame, x, y), kBlack) << x << ", " << y;
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// Every kind of draw the nodes make (sprites tinted, turned, faded, blended three ways, a sheet
// frame stored turned and flipped, text, an edit box, a grid's mesh, a canvas), large enough that a picture
// turned, flipped, tinted or blended the wrong way shows as whole blocks of difference.
void buildEveryKindOfDraw(Scene* scene) {
    scene->addChild(LayerColor::create(Color4B{20, 40, 60, 255}));
    Sprite* tinted = addSprite(scene,
                               makeTexture(8, 8,
                                           [](int x, int y) {
                                               return Color4B{static_cast<std::uint8_t>(x * 30),
                                                              static_cast<std::uint8_t>(y * 30), 200, 255};
                                           }),
                               Vec2(60, 100));
    tinted->setScale(6);
    tinted->setColor(Color3B{255, 200, 100});
    Sprite* turned = addSprite(scene, makeSolidTexture(10, 4, kRed), Vec2(200, 300));
    turned->setRotation(30);
    turned->setScale(3);
    Sprite* glow = addSprite(scene, makeSolidTexture(16, 16, Color4B{0, 200, 0, 255}), Vec2(205, 300));
    glow->setOpacity(100);
    glow->setBlendFunc(BlendFunc::additive());
    glow->setScale(2);
    Sprite* shade = addSprite(scene, makeSolidTexture(16, 16, Color4B{128, 255, 64, 255}), Vec2(60, 100));
    shade->setBlendFunc({BlendFactor::DstColor, BlendFactor::Zero});
    shade->setScale(2);
    // A sheet frame of 16 x 32 stored turned at (3, 1), flipped: its top-left quarter is green.
    Texture2D* sheet = makeTexture(38, 18, [](int x, int y) {
        const int sx = x - 3, sy = y - 1;
        if (sx < 0 || sy < 0 || sx >= 32 || sy >= 16) return kBlue;
        // Stored (sx, sy) holds upright (sy, 31 - sx).
        return sy < 8 && 31 - sx < 16 ? kGreen : kRed;
    });
    Sprite* framed = Sprite::createWithSpriteFrame(
        SpriteFrame::createWithTexture(sheet, Rect(3, 1, 16, 32), true, Vec2(), Size(16, 32)));
    framed->setFlipX(true);
    framed->setPosition(Vec2(250, 120));
    scene->addChild(framed);
    Label* label = Label::create("Quillamore", "Verdana", 20);
    label->setPosition(Vec2(160, 420));
    scene->addChild(label);
    // An edit box: its background (the missing picture here) in nine slices, and its text.
    EditBox* box = EditBox::create(Size(150, 40), "no-such-box.png");
    box->setText("typed");
    box->setFontColor(Color3B{250, 250, 100});
    box->setPosition(Vec2(100, 30));
    scene->addChild(box);
    // A grid whose tile has moved: a mesh drawn from a canvas.
    NodeGrid* grid = NodeGrid::create();
    addSprite(grid, makeSolidTexture(40, 40, Color4B{250, 200, 0, 255}), Vec2(120, 200));
    GridMesh& mesh = grid->useGrid(4, 4, true);
    GridMesh::Tile tile = mesh.tile(1, 1);
    for (Vec2* corner : {&tile.bottomLeft, &tile.bottomRight, &tile.topRight, &tile.topLeft})
        *corner = *corner + Vec2(0, 30);
    mesh.setTile(1, 1, tile);
    scene->addChild(grid);
    // A canvas with a picture of its own.
    RenderTexture* canvas = RenderTexture::create(40, 40);
    canvas->begin();
    canvas->visitInto(square(kWhite, 5, 5));
    canvas->end();
    canvas->setPosition(Vec2(280, 420));
    canvas->setScale(2);
    scene->addChild(canvas);
}

TEST_F(GlRenderTest, EveryKindOfDrawMatchesTheSoftwareRenderer) {
    buildEveryKindOfDraw(scene);
    Image software = drawFrame();
    Image onGl = drawGlFrame();
    const PictureDifference d = comparePictures(software, onGl);
    // Rounding of blends and tints, and single pixels along slanted or fractional edges that the
    // two rasterisers round apart: a one-pixel line of full difference through a 32 x 32 block
    // comes to about 6, two of them to 12. A picture missing, turned or blended wrongly fills whole
    // blocks with differences of 60 and more.
    EXPECT_LT(d.worstChannel(), 0.5) << d;
    EXPECT_LT(d.worstBlock, 12) << d;
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(GlRenderTest, OneDrawCallPerRunOfTextureAndBlend) {
    struct Case {
        const char* what;
        std::function<void(Scene*, Texture2D*, Texture2D*)> build;
        std::size_t drawCalls, textureBinds;
    };
    const Case cases[] = {
        {"ten sprites of one texture",
         [](Scene* s, Texture2D* red, Texture2D*) {
             for (int i = 0; i < 10; ++i) addSprite(s, red, Vec2(10.0f + 10 * i, 100));
         },
         1, 1},
        {"two textures taking turns",
         [](Scene* s, Texture2D* red, Texture2D* green) {
             for (int i = 0; i < 10; ++i) addSprite(s, i % 2 ? red : green, Vec2(10.0f + 10 * i, 100));
         },
         10, 10},
        {"one texture, the blend changing halfway",
         [](Scene* s, Texture2D* red, Texture2D*) {
             for (int i = 0; i < 10; ++i)
                 if (i >= 5)
                     addSprite(s, red, Vec2(10.0f + 10 * i, 100))->setBlendFunc(BlendFunc::additive());
                 else
                     addSprite(s, red, Vec2(10.0f + 10 * i, 100));
         },
         2, 1},
        {"solid rectangles between sprites",
         [](Scene* s, Texture2D* red, Texture2D*) {
             s->addChild(LayerColor::create(kBlue, 50, 50));
             addSprite(s, red, Vec2(100, 100));
             addSprite(s, red, Vec2(110, 100));
             s->addChild(LayerColor::create(kGreen, 20, 20));
         },
         3, 3},
    };
    RefPtr<Texture2D> red(makeSolidTexture(4, 4, kRed)), green(makeSolidTexture(4, 4, kGreen));
    for (const Case& c : cases) {
        scene->removeAllChildren();
        c.build(scene, red.get(), green.get());
        drawGlFrame();  // uploads first
        drawGlFrame();
        EXPECT_EQ(gl->drawCalls(), c.drawCalls) << c.what;
        EXPECT_EQ(gl->textureBinds(), c.textureBinds) << c.what;
    }
}

TEST_F(GlRenderTest, TexturesUploadWhenFirstDrawnAgainWhenChangedAndGoWhenUnused) {
    Texture2D* texture = makeSolidTexture(4, 4, kRed);
    addSprite(scene, texture, Vec2(160, 240));
    EXPECT_EQ(pixelAt(drawGlFrame(), 320, 480), kRed);
    const std::size_t objects = gl->glObjectCount();
    for (int size : {4, 6}) {
        Image green(size, size);
        green.fill(Color4B{0, 255, 0, 255});
        texture->updateWithImage(std::move(green));
        EXPECT_EQ(pixelAt(drawGlFrame(), 320, 480), kGreen) << size;
    }
    EXPECT_EQ(gl->glObjectCount(), objects) << "the copy is replaced, not added to";
    const std::size_t namesInUse = quillamore::testing::liveTextureNames();
    scene->removeAllChildren();
    director->tick(Harness::kFrame);  // the texture dies with its sprite
    for (std::uint64_t i = 0; i <= GlRenderer::kKeepUnusedTextureFrames; ++i) drawGlFrame();
    EXPECT_EQ(gl->glObjectCount(), objects - 1);
    EXPECT_EQ(quillamore::testing::liveTextureNames(), namesInUse - 1);
}

TEST_F(GlRenderTest, CanvasesAreFramebuffersShownWithoutACopy) {
    struct Case {
        bool keepsPicture;
    };
    for (const Case& c : {Case{true}, Case{false}}) {
        scene->removeAllChildren();
        RenderTexture* canvas = RenderTexture::create(8, 4);
        canvas->setKeepsPicture(c.keepsPicture);
        canvas->setPosition(Vec2(160, 240));
        scene->addChild(canvas);
        drawGlFrame();  // the GL renderer is the one that draws the frames now
        canvas->begin();
        canvas->visitInto(square(kRed, 0, 0));
        canvas->end();
        // A kept picture is in memory at once; any other is read from the framebuffer when asked.
        Texture2D* texture = canvas->getTexture();
        EXPECT_EQ(texture->hasPendingPixels(), !c.keepsPicture) << c.keepsPicture;
        Image frame = drawGlFrame();
        EXPECT_EQ(texture->hasPendingPixels(), !c.keepsPicture) << "drawn straight from the framebuffer";
        // Canvas pixels (0..1, rows 2..3) are points 156..158 x 238..240: frame pixels 312..315 x 480..483.
        EXPECT_EQ(pixelAt(frame, 313, 482), kRed) << c.keepsPicture;
        EXPECT_EQ(pixelAt(frame, 317, 482), kBlack) << c.keepsPicture;
        EXPECT_EQ(pixelAt(texture->pixels(), 0, 3), kRed) << c.keepsPicture;
        EXPECT_EQ(pixelAt(texture->pixels(), 2, 3), (Color4B{0, 0, 0, 0})) << c.keepsPicture;
        // The software renderer shows the same picture from the pixels.
        EXPECT_EQ(pixelAt(drawFrame(), 313, 482), kRed) << c.keepsPicture;
    }
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

}  // namespace
}  // namespace engine::testing
