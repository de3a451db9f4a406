/*
 * Tests how numbered frames are placed on a sheet of a listed size. oneSheet writes a two-line
 * manifest and parses it, and planSheet then turns the frames entry into cells and frame names, or
 * returns nothing and fills in a reason. The last test also follows the plan into the plist text
 * made by frameListText.
 */
#include <Manifest.h>
#include <SheetArt.h>

#include <gtest/gtest.h>

#include <sstream>

namespace quillamore::assets {
namespace {

// The sheet is listed along with its frames because the parser rejects a frames entry whose
// texture is not in the manifest. The tests look the plan up as c2_s.plist, so that name must stay
// in step with them.
Manifest oneSheet(int sheetW, int sheetH, int frameW, int frameH, const char* frames) {
    std::ostringstream text;
    text << "s.png\tsheet\t" << sheetW << "\t" << sheetH << "\t-\tsheet\n"
         << "c2_s.plist\tframes\t" << frameW << "\t" << frameH
         << "\ttexture=s.png prefix=c2_ frames=" << frames << "\tframes\n";
    std::istringstream in(text.str());
    return parseManifest(in);
}

// Sizes are in pixels. A 200 x 200 sheet with 100 x 100 frames has 2 * 2 = 4 cells, so "1-4" fits
// and "1-5" does not.
struct Fit {
    int sheetW, sheetH, frameW, frameH;
    const char* frames;
    bool fits;
};

TEST(SheetPlan, RefusesFramesThatDoNotFitTheListedSheet) {
    const Fit cases[] = {
        {400, 100, 100, 100, "1-4", true},   // one row
        {200, 200, 100, 100, "1-4", true},   // two rows of two
        {200, 200, 100, 100, "1-5", false},  // a fifth needs a third row
        {90, 400, 100, 100, "1", false},     // narrower than one frame
        {300, 100, 100, 120, "1", false},    // lower than one frame
    };
    for (const Fit& c : cases) {
        const Manifest m = oneSheet(c.sheetW, c.sheetH, c.frameW, c.frameH, c.frames);
        // A sheet that is too small is no parse error, so the refusal has to come from planSheet.
        ASSERT_TRUE(m.errors.empty()) << m.errors.front();
        // A fresh string for each case, so text found in it after a refusal was written by that
        // call.
        std::string why;
        const auto plan = planSheet(*m.find("c2_s.plist"), m, why);
        EXPECT_EQ(plan.has_value(), c.fits) << c.sheetW << "x" << c.sheetH << " frames " << c.frames;
        if (!plan) {
            EXPECT_FALSE(why.empty());
        }
    }
}

TEST(SheetPlan, LaysFramesOutRowByRowFromTheTopLeftAndNamesThem) {
    // Two columns put frame 7 at (0, 0), frame 8 at (100, 0) and frame 9 at (0, 100). Frames and
    // cells share an index, which counts from 0 whatever number the list starts with.
    const Manifest m = oneSheet(200, 200, 100, 100, "7-9");
    std::string why;
    const auto plan = planSheet(*m.find("c2_s.plist"), m, why);
    ASSERT_TRUE(plan) << why;
    ASSERT_EQ(plan->frames.size(), 3u);
    EXPECT_EQ(plan->frames[2].frameName, "c2_9.png");
    EXPECT_EQ(plan->frames[2].animal, 2);
    EXPECT_EQ(plan->cells[1].x, 100);
    EXPECT_EQ(plan->cells[1].y, 0);
    EXPECT_EQ(plan->cells[2].x, 0);
    EXPECT_EQ(plan->cells[2].y, 100);
    const std::string plist = frameListText(*plan);
    EXPECT_NE(plist.find("<string>{{0,100},{100,100}}</string>"), std::string::npos) << plist;
    EXPECT_NE(plist.find("<key>textureFileName</key>"), std::string::npos);
}

}  // namespace
}  // namespace quillamore::assets
