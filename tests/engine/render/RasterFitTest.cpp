#include "RenderTestSupport.h"
#include "render/RasterFit.h"

#include <engine/scene/Sprite.h>

#include <cmath>
#include <limits>

namespace engine::testing {
namespace {

constexpr RasterTarget kFrame{640, 960, 911, 911};

RasterVertex at(float x, float y, float u = 0, float v = 0) {
    return {Vec2(x, y), Vec2(u, v)};
}

double areaOf(const RasterVertex& a, const RasterVertex& b, const RasterVertex& c) {
    return std::abs((double(b.pixel.x) - a.pixel.x) * (double(c.pixel.y) - a.pixel.y) -
                    (double(b.pixel.y) - a.pixel.y) * (double(c.pixel.x) - a.pixel.x)) /
           2;
}

// What every fitted result must be: pieces that fit, on the target, together as large as the part
// of the shape on the target (a gap or an overlap between pieces changes the sum).
void expectFittedPieces(const std::vector<RasterVertex>& pieces, const RasterTarget& target,
                        double visibleArea) {
    ASSERT_EQ(pieces.size() % 3, 0u);
    double area = 0;
    for (std::size_t i = 0; i < pieces.size(); i += 3) {
        EXPECT_TRUE(triangleFits(pieces[i], pieces[i + 1], pieces[i + 2], target)) << "piece " << i / 3;
        area += areaOf(pieces[i], pieces[i + 1], pieces[i + 2]);
    }
    for (const RasterVertex& v : pieces) {
        EXPECT_TRUE(v.pixel.x >= 0 && v.pixel.x <= target.width && v.pixel.y >= 0 &&
                    v.pixel.y <= target.height)
            << v.pixel.x << ", " << v.pixel.y;
        EXPECT_TRUE(v.uv.x >= 0 && v.uv.x <= 1 && v.uv.y >= 0 && v.uv.y <= 1) << v.uv.x << ", " << v.uv.y;
    }
    EXPECT_NEAR(area, visibleArea, visibleArea * 1e-5);
}

struct TriangleCase {
    const char* what;
    RasterVertex a, b, c;
    RasterTarget target;
    bool fits;
};

// SDL's limit: twice the truncated, doubled cross product (eight times the area) times the deepest
// texel reached stays within 2^31 - 1; for a 911 pixel texture that is an area of 294662 pixels.
TEST(RasterFitTest, ATriangleFitsWhileAreaTimesTexelStaysWithin32Bits) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const TriangleCase cases[] = {
        {"640 x 760 half: 243200 x 8 x 911", at(0, 0, 0, 0), at(640, 0, 1, 0), at(640, 760, 1, 1), kFrame,
         true},
        {"640 x 920 half: 294400 x 8 x 911", at(0, 0, 0, 0), at(640, 0, 1, 0), at(640, 920, 1, 1), kFrame,
         true},
        {"640 x 922 half: 295040 x 8 x 911", at(0, 0, 0, 0), at(640, 0, 1, 0), at(640, 922, 1, 1), kFrame,
         false},
        {"truncated to 640 x 920", at(0, 0, 0, 0), at(640.9f, 0, 1, 0), at(640.9f, 920.9f, 1, 1), kFrame,
         true},
        {"840 x 900 half reaching the far texel", at(-200, 0, 0, 0), at(640, 0, 1, 0), at(640, 900, 1, 1),
         kFrame, false},
        {"the same over the 64 x 64 checker", at(-200, 0, 0, 0), at(640, 0, 1, 0), at(640, 900, 1, 1),
         RasterTarget{640, 960, 64, 64}, true},
        {"the same reaching a tenth into the texture", at(-200, 0, 0, 0), at(640, 0, 0.1f, 0),
         at(640, 900, 0.1f, 0.1f), kFrame, true},
        {"untextured, 16000 wide", at(-8000, -8000), at(8000, -8000), at(8000, 8000),
         RasterTarget{640, 960, 0, 0}, true},
        {"untextured, a corner beyond 8191", at(-8000, 0), at(9000, 0), at(0, 10),
         RasterTarget{640, 960, 0, 0}, false},
        {"a corner not a number", at(0, 0), at(nan, 0), at(0, 10), RasterTarget{640, 960, 0, 0}, false},
    };
    for (const TriangleCase& c : cases) EXPECT_EQ(triangleFits(c.a, c.b, c.c, c.target), c.fits) << c.what;
}

TEST(RasterFitTest, AnUprightQuadFitsWithinOneTargetBeyondEachSide) {
    // Upright quads go to SDL's rectangle copy, where the texture's size does not matter but a
    // rectangle partly off the target is scaled whole first.
    auto upright = [](float left, float top, float right, float bottom) {
        return RasterQuad{at(left, top, 0, 0), at(right, top, 1, 0), at(right, bottom, 1, 1),
                          at(left, bottom, 0, 1)};
    };
    EXPECT_TRUE(quadFits(upright(-640, -960, 1280, 1920), kFrame));
    EXPECT_FALSE(quadFits(upright(-641, 0, 100, 100), kFrame));
    EXPECT_FALSE(quadFits(upright(0, 0, 100, 1921), kFrame));
    // Turned a little, the same quad takes the triangle path and the texture's size.
    RasterQuad turned = upright(0, 0, 640, 760);
    turned[1].pixel.y += 1;
    EXPECT_TRUE(quadFits(turned, RasterTarget{640, 960, 64, 64}));
    EXPECT_FALSE(quadFits(turned, RasterTarget{640, 960, 4096, 4096}));
}

TEST(RasterFitTest, AFittedQuadIsThePartOnTheTargetWithItsTextureInPlace) {
    // A diamond round (0, 480) with half-diagonals of 400: the right half, 160000 pixels, shows.
    // Its texture runs u = (x + y - 80) / 800 and v = (y - 80 - x) / 800.
    const RasterQuad diamond{at(0, 80, 0, 0), at(400, 480, 1, 0), at(0, 880, 1, 1), at(-400, 480, 0, 1)};
    const RasterTarget target{640, 960, 4096, 4096};
    ASSERT_FALSE(quadFits(diamond, target));
    std::vector<RasterVertex> pieces;
    fitQuad(diamond, target, pieces);
    EXPECT_GT(pieces.size(), 6u);  // split, not only cut
    expectFittedPieces(pieces, target, 160000);
    for (const RasterVertex& v : pieces) {
        EXPECT_NEAR(v.uv.x, (v.pixel.x + v.pixel.y - 80) / 800, 1e-5f);
        EXPECT_NEAR(v.uv.y, (v.pixel.y - 80 - v.pixel.x) / 800, 1e-5f);
    }

    // Wholly off the target: nothing.
    RasterQuad offTarget = diamond;
    for (RasterVertex& v : offTarget) v.pixel.x -= 401;
    pieces.clear();
    fitQuad(offTarget, target, pieces);
    EXPECT_TRUE(pieces.empty());
}

TEST(RasterFitTest, AQuadFarBeyondTheTargetIsCutToTheTarget) {
    // A square turned 45 degrees with corners ten million pixels out covers the whole target.
    const float r = 1e7f;
    const RasterQuad huge{at(320, 480 - r, 0, 0), at(320 + r, 480, 1, 0), at(320, 480 + r, 1, 1),
                          at(320 - r, 480, 0, 1)};
    std::vector<RasterVertex> pieces;
    fitQuad(huge, kFrame, pieces);
    expectFittedPieces(pieces, kFrame, 640.0 * 960);
}

TEST(RasterFitTest, AFittedTriangleIsThePartOnTheTarget) {
    // (-200, 0), (640, 0), (640, 900): left of x = 0 lies the corner (-200, 0), (0, 0),
    // (0, 1500 / 7), of area 150000 / 7.
    const RasterVertex a = at(-200, 0, 0, 0), b = at(640, 0, 1, 0), c = at(640, 900, 1, 1);
    std::vector<RasterVertex> pieces;
    fitTriangle(a, b, c, kFrame, pieces);
    expectFittedPieces(pieces, kFrame, 378000 - 150000.0 / 7);
}

// Through SDL itself: a 911 pixel picture, turned and scaled far past the frame, fills every pixel
// with its own colours, with no crack between the pieces and nothing read from outside it.
TEST_F(RenderTest, ALargePictureTurnedFarPastTheFrameFillsIt) {
    Texture2D* halves = makeTexture(911, 911, [](int x, int) { return x < 455 ? kRed : kGreen; });
    Sprite* sprite = Sprite::createWithTexture(halves);
    sprite->setPosition(Vec2(160, 240));
    sprite->setRotation(30);
    sprite->setScale(3);
    scene->addChild(sprite);
    const Image frame = drawFrame();
    ASSERT_FALSE(frame.empty());
    int others = 0;
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x) {
            const Color4B c = pixelAt(frame, x, y);
            others += c != kRed && c != kGreen;
        }
    EXPECT_EQ(others, 0);
    // The picture's x axis runs 30 degrees below the screen's: left of the centre along it is red.
    EXPECT_EQ(pixelAt(frame, 320 - 173, 480 - 100), kRed);
    EXPECT_EQ(pixelAt(frame, 320 + 173, 480 + 100), kGreen);
}

}  // namespace
}  // namespace engine::testing
