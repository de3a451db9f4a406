// What the GL renderer does when GL lets it down: no context, a context gone mid-frame, a texture
// larger than GL allows, shaders that do not build, a context replaced by a new one. Always one log
// line, no crash, and no GL error left behind.

#include "GlTestSupport.h"

#include <engine/scene/RenderTexture.h>
#include <engine/scene/Sprite.h>

#include <functional>

namespace engine::testing {
namespace {

// Runs a callback while the scene is being drawn.
class DrawHook final : public Node {
public:
    explicit DrawHook(std::function<void()> hook) : hook_(std::move(hook)) {}
    // The renderer and transform are ignored, so the node adds no picture of its own; its place
    // among the scene's children decides when in the frame the hook runs.
    void draw(Renderer&, const AffineTransform&, float) override { hook_(); }

private:
    std::function<void()> hook_;
};

class GlFaultsTest : public GlRenderTest {
protected:
    Sprite* addSprite(Texture2D* texture, Vec2 at) {
        Sprite* sprite = Sprite::createWithTexture(texture);
        sprite->setPosition(at);
        scene->addChild(sprite);
        return sprite;
    }
    // The node stays in the scene, so the hook runs again in each later frame until the scene is
    // cleared. What it captures by reference must outlive those frames.
    void addHook(std::function<void()> hook) {
        auto* node = new DrawHook(std::move(hook));
        node->init();
        node->autorelease();
        scene->addChild(node);
    }
    // Needs a current context: without one glGetIntegerv leaves limit at 0, which the caller
    // asserts against.
    GLint sizeLimit() const {
        GLint limit = 0;
        glGetIntegerv(GL_MAX_TEXTURE_SIZE, &limit);
        return limit;
    }
};

TEST_F(GlFaultsTest, WithNoCurrentContextFramesAreSkipped) {
    addSprite(makeSolidTexture(4, 4, kRed), Vec2(160, 240));
    drawGlFrame();  // the GL renderer draws the frames, so canvases are its own
    RenderTexture* canvas = RenderTexture::create(8, 8);
    egl->release();
    for (int frame = 0; frame < 3; ++frame) {
        gl->beginFrame(kBlack);
        director->drawScene(*gl);
        EXPECT_TRUE(gl->readFrame().empty());
        gl->endFrame();
        canvas->begin();
        canvas->visitInto(scene);
        canvas->end();
    }
    EXPECT_FALSE(gl->drawing());
    // Three frames and three canvas passes without a context share this single line.
    EXPECT_EQ(glLog().size(), 1u) << ::testing::PrintToString(glLog());
    ASSERT_TRUE(egl->makeCurrent());
    // Points are doubled and y is turned downwards: (160, 240) becomes pixel (320, 960 - 480),
    // inside the sprite's 8 x 8 pixels. The same context came back, so contextReplaced is not
    // needed.
    EXPECT_EQ(pixelAt(drawGlFrame(), 320, 480), kRed);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(GlFaultsTest, AContextGoneMidFrameEndsTheFrameAndTheNextOneDraws) {
    struct Case {
        const char* what;
        bool replaced;  // a new context, as after a re-created surface; else the same one again
    };
    for (const Case& c :
         {Case{"released and made current again", false}, Case{"destroyed and made anew", true}}) {
        // Both cases share the fixture, so the previous sprites and hook go, and the log is
        // emptied to count one line per case.
        scene->removeAllChildren();
        logLines.clear();
        addSprite(makeSolidTexture(4, 4, kRed), Vec2(100, 240));
        // The hook is drawn again by the second frame below; this flag makes it drop the context
        // just once per case.
        bool lose = true;
        addHook([&] {
            if (!lose) return;
            lose = false;
            if (c.replaced)
                ASSERT_TRUE(egl->recreate());
            else
                egl->release();
        });
        // Added after the hook, so the context is lost between the red sprite and this one.
        addSprite(makeSolidTexture(4, 4, kGreen), Vec2(200, 240));
        drawGlFrame();
        EXPECT_EQ(glLog().size(), 1u) << c.what << ": " << ::testing::PrintToString(glLog());
        // A new context holds none of the old objects, so the renderer must be told before it
        // draws again. When the same context returns, its objects still exist and making it
        // current is enough.
        if (c.replaced)
            gl->contextReplaced();
        else
            ASSERT_TRUE(egl->makeCurrent());
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR)) << c.what;
        Image frame = drawGlFrame();
        ASSERT_FALSE(frame.empty()) << c.what;
        EXPECT_EQ(pixelAt(frame, 200, 480), kRed) << c.what;
        EXPECT_EQ(pixelAt(frame, 400, 480), kGreen) << c.what;
        EXPECT_EQ(glLog().size(), 1u) << c.what;
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR)) << c.what;
    }
}

TEST_F(GlFaultsTest, APictureOverTheSizeLimitIsDrawnScaledDown) {
    const GLint limit = sizeLimit();
    ASSERT_GT(limit, 0);
    Sprite* wide = addSprite(makeSolidTexture(limit + 1, 2, kRed), Vec2(160, 240));
    // Scales limit + 1 texels to 100 points and 2 texels to 10, so the sprite covers 200 x 20
    // frame pixels around (320, 480), rows 470 to 489. Row 460 is therefore background.
    wide->setScaleX(100.0f / static_cast<float>(limit + 1));
    wide->setScaleY(5);
    // A canvas over the limit draws nothing, and says so.
    RenderTexture* canvas = RenderTexture::create(limit + 1, 1);
    ASSERT_NE(canvas, nullptr);
    for (int frame = 0; frame < 3; ++frame) {
        Image shot = drawGlFrame();
        ASSERT_FALSE(shot.empty());
        EXPECT_EQ(pixelAt(shot, 320, 480), kRed);
        EXPECT_EQ(pixelAt(shot, 320, 460), kBlack);
        canvas->begin();
        canvas->end();
    }
    const std::vector<std::string> lines = glLog();
    // One line for the texture and one for the canvas over all three frames. The texture's comes
    // first although the canvas was created before any frame, so the canvas is reported when used,
    // not when created.
    ASSERT_EQ(lines.size(), 2u) << ::testing::PrintToString(lines);
    EXPECT_NE(lines[0].find("over this GL's limit"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("canvas"), std::string::npos) << lines[1];
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(GlFaultsTest, ShadersThatDoNotBuildSkipEveryFrame) {
    GlRendererOptions options;
    // undefinedThing is declared nowhere, so the fragment shader cannot compile.
    options.shaders.fragment = "#version 100\nvoid main() { gl_FragColor = undefinedThing; }\n";
    gl = GlRenderer::create(640, 960, options);
    addSprite(makeSolidTexture(4, 4, kRed), Vec2(160, 240));
    EXPECT_FALSE(gl->prepare());
    for (int frame = 0; frame < 3; ++frame) EXPECT_TRUE(drawGlFrame().empty());
    const std::vector<std::string> lines = glLog();
    ASSERT_EQ(lines.size(), 1u) << ::testing::PrintToString(lines);
    EXPECT_NE(lines[0].find("fragment shader"), std::string::npos) << lines[0];
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(GlFaultsTest, AReplacedContextGetsEverythingAgainAndKeptCanvasesTheirPictures) {
    addSprite(
        makeTexture(
            16, 16,
            [](int x, int y) {
                // The largest index gives 15 * 16 = 240, which fits a byte. Each texel differs
                // from the others, so a shifted or flipped upload would show in the comparison.
                return Color4B{static_cast<std::uint8_t>(x * 16), static_cast<std::uint8_t>(y * 16), 90, 255};
            }),
        Vec2(100, 300));
    drawGlFrame();
    RenderTexture* canvas = RenderTexture::create(32, 32);
    canvas->begin();
    Sprite* mark = Sprite::createWithTexture(makeSolidTexture(8, 8, kBlue));
    mark->setPosition(Vec2(10, 20));
    canvas->visitInto(mark);
    canvas->end();
    canvas->setPosition(Vec2(220, 200));
    scene->addChild(canvas);
    Image before = drawGlFrame();
    const std::size_t objects = gl->glObjectCount();

    ASSERT_TRUE(egl->recreate());
    gl->contextReplaced();
    Image after = drawGlFrame();
    ASSERT_FALSE(after.empty());
    const PictureDifference d = comparePictures(before, after);
    EXPECT_EQ(d.worstBlock, 0) << d;
    // The canvas goes on drawing into its picture in the new context.
    canvas->begin();
    // Far enough from (10, 20) that the two 8 x 8 marks do not overlap, so each can be checked by
    // itself.
    mark->setPosition(Vec2(25, 5));
    canvas->visitInto(mark);
    canvas->end();
    Image picture = canvas->newImage();
    // Image rows count down from the top of the 32-pixel canvas: y 20 is row 12 and y 5 is row 27.
    EXPECT_EQ(pixelAt(picture, 10, 12), kBlue) << "the first mark, kept";
    EXPECT_EQ(pixelAt(picture, 25, 27), kBlue) << "the second mark";
    // What the new context holds is what the renderer counts, once the copies no frame uses are gone.
    for (std::uint64_t i = 0; i <= GlRenderer::kKeepUnusedTextureFrames; ++i) drawGlFrame();
    // The count may be lower than before: the mark's texture is drawn into the canvas but by none
    // of these frames, so its copy can expire.
    EXPECT_LE(gl->glObjectCount(), objects);
    EXPECT_EQ(gl->glObjectCount(),
              quillamore::testing::liveTextureNames() + quillamore::testing::liveFramebufferNames());
    EXPECT_TRUE(glLog().empty()) << ::testing::PrintToString(glLog());
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

}  // namespace
}  // namespace engine::testing
