/*
 * Tests the nine-piece stretching of a picture, first as plain geometry and then as an EditBox
 * background in a rendered frame. The fixture writes a small picture with coloured corners to a
 * PNG, builds the box from that file and adds it to the scene. Each drawing test then changes the
 * box, draws a new frame and probes or counts its pixels, since an earlier Image does not follow
 * later changes.
 */
#include "RenderTestSupport.h"

#include <engine/render/NineSlice.h>
#include <engine/resources/FileUtils.h>
#include <engine/resources/PngFile.h>
#include <engine/scene/EditBox.h>

#include <string>

namespace engine::testing {
namespace {

TEST(NineSliceTest, CornersKeepTheirSizeAndThePiecesTileTheBox) {
    struct Case {
        Size picture, box;
        Size corner;         // drawn size of each corner
        float sourceMiddle;  // width of the picture's middle column
    };
    // A corner is a third of the picture rounded down, so 7 x 9 gives 2 x 3 and leaves a middle
    // column of 7 - 2 - 2 = 3. In the last case two corners of width 2 do not fit in a box 3 wide,
    // so each shrinks to 1.5 and the middle has no width left.
    for (const Case& c : {Case{{6, 6}, {40, 20}, {2, 2}, 2},
                          {{7, 9}, {40, 20}, {2, 3}, 3},
                          {{6, 6}, {3, 40}, {1.5f, 2}, 2}}) {
        const auto pieces = nineSlice(c.picture, c.box);
        float area = 0;
        // A gap or an overlap between pieces would shift this sum away from the box's area, 800
        // for the 40 x 20 box.
        for (const NineSlicePiece& p : pieces) area += p.destination.size.width * p.destination.size.height;
        EXPECT_FLOAT_EQ(area, c.box.width * c.box.height);
        // Top left: the picture's top-left corner at the box's top left.
        EXPECT_EQ(pieces[0].source,
                  Rect(0, 0, std::floor(c.picture.width / 3), std::floor(c.picture.height / 3)));
        // Sources count y down from the picture's top, destinations count it up from the box's
        // bottom: in the first case the top corner starts at 20 - 2 = 18.
        EXPECT_EQ(pieces[0].destination,
                  Rect(0, c.box.height - c.corner.height, c.corner.width, c.corner.height));
        // Bottom right: the picture's last pixels at the box's origin corner opposite.
        EXPECT_EQ(pieces[8].destination,
                  Rect(c.box.width - c.corner.width, 0, c.corner.width, c.corner.height));
        EXPECT_EQ(pieces[8].source.origin.x + pieces[8].source.size.width, c.picture.width);
        EXPECT_EQ(pieces[8].source.origin.y + pieces[8].source.size.height, c.picture.height);
        EXPECT_EQ(pieces[4].source.size.width, c.sourceMiddle);
    }
}

constexpr Color4B kGrey{128, 128, 128, 255};

class EditBoxDrawingTest : public RenderTest {
protected:
    void SetUp() override {
        // Must run first: it creates the scene that the box is added to below.
        RenderTest::SetUp();
        // A 6 x 6 background: 2 x 2 corners red, green, blue and white, grey elsewhere.
        Texture2D* picture = makeTexture(6, 6, [](int x, int y) {
            if (x < 2 && y < 2) return kRed;
            if (x >= 4 && y < 2) return kGreen;
            if (x < 2 && y >= 4) return kBlue;
            if (x >= 4 && y >= 4) return kWhite;
            return kGrey;
        });
        // The box looks its background up by bare name, so the asset folder has to point at where
        // the file is saved before the box is created.
        FileUtils::getInstance().setAssetFolder(harness.writableFolder());
        std::string error;
        ASSERT_TRUE(savePngFile(picture->pixels(), harness.writableFolder() + "/field.png", error)) << error;
        // 200 x 40 points at the centre: frame pixels 120..519 across, 440..519 down.
        box = EditBox::create(Size(200, 40), "field.png");
        box->setPosition(Vec2(160, 240));
        scene->addChild(box);
    }

    // Inside the box, clear of the coloured corners.
    int pixelsWhere(const Image& frame, const std::function<bool(Color4B)>& test) {
        int count = 0;
        // The corners take up 4 frame pixels at each end, 120..123 and 516..519 across, so the
        // scan covers 124..515. Without this inset the green and blue corners would be counted as
        // text.
        for (int y = 444; y < 516; ++y)
            for (int x = 124; x < 516; ++x) count += test(pixelAt(frame, x, y)) ? 1 : 0;
        return count;
    }

    EditBox* box = nullptr;
};

TEST_F(EditBoxDrawingTest, BackgroundStretchesWithCornersAtPixelSize) {
    Image frame = drawFrame();
    struct Probe {
        int x, y;
        Color4B expected;
    };
    // Each corner is 2 x 2 points: 4 x 4 frame pixels.
    for (const Probe& p : {Probe{120, 440, kRed},
                           {123, 443, kRed},
                           {124, 440, kGrey},
                           {120, 444, kGrey},
                           {519, 440, kGreen},
                           {516, 443, kGreen},
                           {515, 440, kGrey},
                           {120, 519, kBlue},
                           {123, 516, kBlue},
                           {519, 519, kWhite},
                           {516, 516, kWhite},
                           {320, 480, kGrey},
                           {119, 480, kBlack},
                           {520, 480, kBlack}})
        EXPECT_EQ(pixelAt(frame, p.x, p.y), p.expected) << p.x << ", " << p.y;

    // The tint multiplies each channel: grey 128 keeps its red and loses green and blue.
    box->setColor(Color3B{255, 0, 0});
    frame = drawFrame();
    EXPECT_EQ(pixelAt(frame, 320, 480), (Color4B{128, 0, 0, 255})) << "tinted";
}

TEST_F(EditBoxDrawingTest, ShowsThePlaceholderUntilThereIsText) {
    // Grey has equal channels and never passes. A glyph edge covering half a pixel of grey blends
    // to about (64, 191, 64) and does pass, while very faint edges do not.
    const auto greenish = [](Color4B c) { return c.g > c.r + 60; };
    const auto bluish = [](Color4B c) { return c.b > c.r + 60; };
    box->setPlaceHolder("Type here");
    box->setPlaceholderFontColor(Color3B{0, 255, 0});
    box->setFont("Verdana", 20);
    box->setFontColor(Color3B{0, 0, 255});
    Image frame = drawFrame();
    // The exact count depends on how the font is rasterised, so only a lower bound is checked; the
    // absence of the other colour is exact.
    EXPECT_GT(pixelsWhere(frame, greenish), 100);
    EXPECT_EQ(pixelsWhere(frame, bluish), 0);

    box->setText("Hello");
    frame = drawFrame();
    EXPECT_EQ(pixelsWhere(frame, greenish), 0);
    EXPECT_GT(pixelsWhere(frame, bluish), 100);
    // The text starts at the left of the box, not in its right half.
    int rightHalf = 0;
    // The box's centre is at pixel 320; the scan starts 10 pixels to the right of it, where
    // centred text would spill over.
    for (int y = 444; y < 516; ++y)
        for (int x = 330; x < 516; ++x) rightHalf += bluish(pixelAt(frame, x, y)) ? 1 : 0;
    EXPECT_EQ(rightHalf, 0);
}

}  // namespace
}  // namespace engine::testing
