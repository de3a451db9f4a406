/*
 * Checks which part of a sprite a ProgressTimer reveals at a percentage, what it hands the
 * renderer for that part, and how progress actions change the percentage over frames. The geometry
 * tests read revealedRects() directly; the drawing tests go through draw() into a renderer that
 * records quads. Local rectangles have y going up from the bottom left, while texture rectangles
 * count rows from the top, so the same part has different y values in each. The action tests add a
 * running scene and step the harness frame by frame.
 */
#include <engine/actions/ProgressActions.h>
#include <engine/actions/Sequence.h>
#include <engine/base/Director.h>
#include <engine/render/Renderer.h>
#include <engine/resources/SpriteFrame.h>
#include <engine/resources/Texture2D.h>
#include <engine/scene/ProgressTimer.h>
#include <engine/scene/Scene.h>
#include <engine/scene/Sprite.h>
#include <engine/testing/Harness.h>

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::ProgressTimer;
using engine::Rect;
using engine::Vec2;

// Keeps a copy of each quad in drawing order, so a test can compare exact geometry without
// rasterising. Solid rectangles are ignored.
class CapturingRenderer final : public engine::Renderer {
public:
    void drawQuad(const engine::TexturedQuad& quad) override { quads.push_back(quad); }
    void drawSolidRect(const Rect&, const engine::AffineTransform&, engine::Color4B) override {}
    std::vector<engine::TexturedQuad> quads;
};

class ProgressTimerTest : public ::testing::Test {
protected:
    // A 100 x 40 picture placed at (30, 20) of a 200 x 80 texture.
    ProgressTimer* makeTimer() {
        // Four bytes per pixel, all opaque white. The tests compare rectangles, so the picture's
        // content does not matter.
        std::vector<std::uint8_t> pixels(200 * 80 * 4, 255);
        engine::Texture2D* texture = engine::Texture2D::createWithPixels(pixels.data(), 200, 80, "bar.png");
        engine::Sprite* sprite = engine::Sprite::createWithTexture(texture, Rect(30, 20, 100, 40));
        return ProgressTimer::create(sprite);
    }

    engine::Harness harness_;
};

// Overlaps are not looked for, so the sum is the covered area only when the rectangles are
// disjoint.
float area(const std::vector<Rect>& rects) {
    float sum = 0;
    for (const Rect& r : rects) sum += r.size.width * r.size.height;
    return sum;
}

TEST_F(ProgressTimerTest, NullSpriteGivesNoTimer) {
    EXPECT_EQ(ProgressTimer::create(nullptr), nullptr);
}

// The size comes from the sprite's 100 x 40 rectangle, not from the 200 x 80 texture. The midpoint
// is clamped on each axis by itself: (-1, 2) becomes (0, 1).
TEST_F(ProgressTimerTest, TakesTheSpriteSizeAndClampsItsSettings) {
    ProgressTimer* timer = makeTimer();
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->getContentSize(), engine::Size(100, 40));
    EXPECT_EQ(timer->imageName(), "bar.png");
    timer->setPercentage(150);
    EXPECT_FLOAT_EQ(timer->getPercentage(), 100);
    timer->setPercentage(-5);
    EXPECT_FLOAT_EQ(timer->getPercentage(), 0);
    timer->setMidpoint(Vec2(-1, 2));
    EXPECT_EQ(timer->getMidpoint(), Vec2(0, 1));
}

TEST_F(ProgressTimerTest, BarRevealsTheShareOfEachAxisThatFollowsThePercentage) {
    struct Case {
        Vec2 midpoint, rate;
        bool reverse;
        float percentage;
        Rect expected;
    };
    // On each axis the visible share is 1 - rate + rate * percentage / 100, and the midpoint
    // places it within the hidden rest. Midpoint 1, rate 1 and 25 percent give a width of 25
    // starting at 1 * (100 - 25) = 75. Rate 0 leaves an axis whole. Reversing uses 1 - midpoint
    // instead.
    const Case cases[] = {
        {{0, 0.5f}, {1, 0}, false, 50, Rect(0, 0, 50, 40)},      // grows rightwards
        {{1, 0.5f}, {1, 0}, false, 25, Rect(75, 0, 25, 40)},     // grows leftwards
        {{0.5f, 0.5f}, {1, 0}, false, 50, Rect(25, 0, 50, 40)},  // grows from the centre
        {{0.5f, 0}, {0, 1}, false, 75, Rect(0, 0, 100, 30)},     // grows upwards
        {{0, 0.5f}, {1, 0}, true, 50, Rect(50, 0, 50, 40)},      // reversed: from the other end
        {{0, 0}, {1, 1}, false, 50, Rect(0, 0, 50, 20)},         // both axes
        {{0, 0}, {0.5f, 0}, false, 0, Rect(0, 0, 50, 40)},       // half the rate: half stays
        {{0, 0.5f}, {1, 0}, false, 100, Rect(0, 0, 100, 40)},
    };
    for (const Case& c : cases) {
        ProgressTimer* timer = makeTimer();
        timer->setType(ProgressTimer::Type::Bar);
        timer->setMidpoint(c.midpoint);
        timer->setBarChangeRate(c.rate);
        timer->setReverseDirection(c.reverse);
        timer->setPercentage(c.percentage);
        const std::vector<Rect> rects = timer->revealedRects();
        // A bar is a single rectangle. Stopping here keeps rects[0] from being read out of an
        // empty list.
        ASSERT_EQ(rects.size(), 1u) << c.percentage;
        EXPECT_NEAR(rects[0].minX(), c.expected.minX(), 1e-3) << c.percentage;
        EXPECT_NEAR(rects[0].minY(), c.expected.minY(), 1e-3) << c.percentage;
        EXPECT_NEAR(rects[0].size.width, c.expected.size.width, 1e-3) << c.percentage;
        EXPECT_NEAR(rects[0].size.height, c.expected.size.height, 1e-3) << c.percentage;
    }
}

// Relies on a new timer starting at 0 percent. The quad must be left out altogether, not sent with
// zero width.
TEST_F(ProgressTimerTest, EmptyBarDrawsNothing) {
    ProgressTimer* timer = makeTimer();
    timer->setType(ProgressTimer::Type::Bar);
    timer->setMidpoint(Vec2(0, 0));
    timer->setBarChangeRate(Vec2(1, 0));
    CapturingRenderer renderer;
    timer->draw(renderer, engine::AffineTransform::identity(), 1);
    EXPECT_TRUE(renderer.quads.empty());
}

TEST_F(ProgressTimerTest, BarHandsTheRendererTheRevealedPartOfTheTextureRect) {
    ProgressTimer* timer = makeTimer();
    timer->setType(ProgressTimer::Type::Bar);
    timer->setMidpoint(Vec2(0, 0));
    timer->setBarChangeRate(Vec2(1, 1));
    timer->setPercentage(50);
    CapturingRenderer renderer;
    timer->draw(renderer, engine::AffineTransform::identity(), 0.5f);
    ASSERT_EQ(renderer.quads.size(), 1u);
    const engine::TexturedQuad& quad = renderer.quads[0];
    // Half of each axis from the bottom-left corner. The picture covers texture rows 20 to 59, so
    // its lower half starts at row 20 + 40 - 20 = 40.
    EXPECT_EQ(quad.local, Rect(0, 0, 50, 20));
    // The bottom-left quarter of the picture: texture rows count from the top.
    EXPECT_EQ(quad.texturePixels, Rect(30, 40, 50, 20));
    // 0.5 * 255 is 127.5, which must round up; cutting off the fraction would give 127.
    EXPECT_EQ(quad.color.a, 128);
}

// With the flip, the revealed 25 points show the picture's last 25 columns, which start at 30 +
// 100 - 25 = 105.
TEST_F(ProgressTimerTest, FlippedBarTakesTheMirroredPartOfThePicture) {
    ProgressTimer* timer = makeTimer();
    timer->getSprite()->setFlipX(true);
    timer->setType(ProgressTimer::Type::Bar);
    timer->setMidpoint(Vec2(0, 0));
    timer->setBarChangeRate(Vec2(1, 0));
    timer->setPercentage(25);
    CapturingRenderer renderer;
    timer->draw(renderer, engine::AffineTransform::identity(), 1);
    ASSERT_EQ(renderer.quads.size(), 1u);
    EXPECT_EQ(renderer.quads[0].local, Rect(0, 0, 25, 40));
    // The left quarter on screen is the picture's right quarter, drawn mirrored.
    EXPECT_EQ(renderer.quads[0].texturePixels, Rect(105, 20, 25, 40));
    // The rectangle only selects the texels; the flag tells the renderer to mirror them.
    EXPECT_TRUE(renderer.quads[0].flipX);
}

// Sheet frames: one stored turned a quarter clockwise, one trimmed inside a larger original.
TEST_F(ProgressTimerTest, BarOfASheetFrameMapsIntoTheFramesStoredRegion) {
    std::vector<std::uint8_t> pixels(200 * 200 * 4, 255);
    engine::Texture2D* sheet = engine::Texture2D::createWithPixels(pixels.data(), 200, 200, "sheet.png");
    struct Case {
        engine::SpriteFrame* frame;
        Rect local, texturePixels;
    };
    // The frame rectangle gives the upright size even when the stored region is turned. In the
    // first case 50 upright columns become 50 stored rows. In the second the margins are (100 -
    // 60) / 2 = 20 and (40 - 30) / 2 = 5, and the bar ends at x = 50, which leaves 50 - 20 = 30
    // columns of the picture.
    const Case cases[] = {
        // 100 x 40 upright, stored 40 x 100 at (10, 20): the left half is the stored top half.
        {engine::SpriteFrame::createWithTexture(sheet, Rect(10, 20, 100, 40), true, Vec2(),
                                                engine::Size(100, 40)),
         Rect(0, 0, 50, 40), Rect(10, 20, 40, 50)},
        // 60 x 30 centred in a 100 x 40 original: only the picture's part of the left half draws.
        {engine::SpriteFrame::createWithTexture(sheet, Rect(70, 80, 60, 30), false, Vec2(),
                                                engine::Size(100, 40)),
         Rect(20, 5, 30, 30), Rect(70, 80, 30, 30)},
    };
    for (const Case& c : cases) {
        ProgressTimer* timer = ProgressTimer::create(engine::Sprite::createWithSpriteFrame(c.frame));
        timer->setType(ProgressTimer::Type::Bar);
        timer->setMidpoint(Vec2(0, 0));
        timer->setBarChangeRate(Vec2(1, 0));
        timer->setPercentage(50);
        CapturingRenderer renderer;
        timer->draw(renderer, engine::AffineTransform::identity(), 1);
        ASSERT_EQ(renderer.quads.size(), 1u);
        EXPECT_EQ(renderer.quads[0].local, c.local);
        EXPECT_EQ(renderer.quads[0].texturePixels, c.texturePixels);
        EXPECT_EQ(renderer.quads[0].textureRotated, c.frame->isRotated());
    }
}

// Each whole quarter comes out as one rectangle, and the comparison also fixes their order along
// the sweep. With y up, Rect(50, 20, 50, 20) is the top-right quarter; reversed, the top-left one
// comes first.
TEST_F(ProgressTimerTest, RadialSweepsClockwiseFromTwelveByQuarters) {
    ProgressTimer* timer = makeTimer();  // radial about the centre by default
    timer->setPercentage(25);
    EXPECT_EQ(timer->revealedRects(), (std::vector<Rect>{Rect(50, 20, 50, 20)}));
    timer->setPercentage(50);
    EXPECT_EQ(timer->revealedRects(), (std::vector<Rect>{Rect(50, 20, 50, 20), Rect(50, 0, 50, 20)}));
    timer->setReverseDirection(true);
    timer->setPercentage(25);
    EXPECT_EQ(timer->revealedRects(), (std::vector<Rect>{Rect(0, 20, 50, 20)}));
    timer->setPercentage(0);
    EXPECT_TRUE(timer->revealedRects().empty());
}

TEST_F(ProgressTimerTest, RadialPartialQuarterIsCoveredCloseToTheWedgeArea) {
    ProgressTimer* timer = makeTimer();
    // A square sweep, so that an eighth of a turn is exactly half of the first quarter.
    timer->getSprite()->setTextureRect(Rect(0, 0, 80, 80));
    // The sprite is handed over again after its rectangle changed, because the figures below count
    // on a timer of 80 x 80.
    timer->setSprite(timer->getSprite());
    // 12.5 percent is 45 degrees, so the wedge's edge is the diagonal of the 40 x 40 quarter and
    // leaves 800 of its 1600.
    timer->setPercentage(12.5f);
    const std::vector<Rect> rects = timer->revealedRects();
    ASSERT_FALSE(rects.empty());
    EXPECT_NEAR(area(rects), 40 * 40 / 2.0f, 40 * 40 * 0.08f);
    for (const Rect& r : rects) {
        EXPECT_GE(r.minX(), 40 - 1e-3);  // all inside the top-right quarter
        EXPECT_GE(r.minY(), 40 - 1e-3);
    }
    // Three whole quarters and half of the last: 4800 + 800 = 5600. Only one quarter has a slanted
    // edge, so the tolerance stays at 128.
    timer->setPercentage(87.5f);
    EXPECT_NEAR(area(timer->revealedRects()), 80 * 80 * 0.875f, 40 * 40 * 0.08f);
}

// Puts the timer into a running scene, so that the actions a test starts on it advance with
// harness_.step().
class ProgressActionTest : public ProgressTimerTest {
protected:
    void SetUp() override {
        scene_ = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene_);
        // This frame passes before the timer exists, so it takes no time from an action started
        // later.
        harness_.step();
        timer_ = makeTimer();
        scene_->addChild(timer_);
    }

    engine::Scene* scene_ = nullptr;
    ProgressTimer* timer_ = nullptr;
};

// A step is 1/60 second, so 30 steps are half the duration and the value is 20 + 60 / 2 = 50. The
// tolerance is half of what one frame adds. Once finished, the action must also be gone from the
// node.
TEST_F(ProgressActionTest, ProgressToRunsFromTheCurrentPercentageOverItsDuration) {
    timer_->setPercentage(20);
    timer_->runAction(engine::ProgressTo::create(1.0f, 80));
    harness_.step(30);
    EXPECT_NEAR(timer_->getPercentage(), 50, 0.5f);
    EXPECT_EQ(timer_->numberOfRunningActions(), 1u);
    harness_.step(30);
    EXPECT_FLOAT_EQ(timer_->getPercentage(), 80);
    EXPECT_EQ(timer_->numberOfRunningActions(), 0u);
}

TEST_F(ProgressActionTest, ProgressFromToIgnoresTheStartAndReversesBackwards) {
    timer_->setPercentage(90);
    engine::ProgressFromTo* there = engine::ProgressFromTo::create(0.5f, 10, 60);
    // The nullptr ends the argument list. reverse() runs from 60 back to 10 in the same half
    // second.
    timer_->runAction(engine::Sequence::create(there, there->reverse(), nullptr));
    harness_.step(1);
    // One of 30 frames has passed, counted from 10 and not from the 90 set before.
    EXPECT_NEAR(timer_->getPercentage(), 10 + 50.0f / 30, 0.01f);
    harness_.step(29);
    EXPECT_FLOAT_EQ(timer_->getPercentage(), 60);
    harness_.step(30);
    EXPECT_FLOAT_EQ(timer_->getPercentage(), 10);
}

// The action has no percentage to change here, yet it must run out its 0.1 seconds (6 frames) and
// be removed.
TEST_F(ProgressActionTest, OnAnotherNodeNothingHappens) {
    engine::Node* node = engine::Node::create();
    scene_->addChild(node);
    node->runAction(engine::ProgressTo::create(0.1f, 50));
    harness_.step(10);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

}  // namespace
