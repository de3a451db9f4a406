/*
 * Exercises the sprite frame cache through the Director: plist frame lists go in as files, and
 * frames come out by name with their sheet, rectangle, offset and original size. The tests cover
 * the list formats, lists and frames that are refused, and how removal and reloading treat frames
 * already present. Lists are either fixture files or built in the test and written to the asset
 * folder before loading. Failures are judged by frame counts together with log line counts, so a
 * test that repeats a load clears the log first where it needs a fresh count.
 */
#include "CaseName.h"
#include "ResourceTestSupport.h"

#include <engine/base/AutoreleasePool.h>
#include <engine/base/Director.h>
#include <engine/resources/SpriteFrameCache.h>
#include <engine/resources/TextureCache.h>
#include <engine/scene/Sprite.h>

namespace engine {
namespace {

using testsupport::ResourceTest;

// The base class has already started the engine on the asset folder when these sheets are written,
// so they are found when a list asks for them. The first one shares its list's base name because
// that list names no texture.
class SpriteFrameCacheTest : public ResourceTest {
protected:
    SpriteFrameCacheTest() {
        assets_.writePng("frames_format0.png", 64, 32);
        assets_.writePng("sheet.png", 64, 64);
        assets_.writePng("sheet3.png", 64, 64);
    }
    SpriteFrameCache& frames() { return Director::getInstance()->spriteFrameCache(); }
};

// What a cached frame must report. The rect keeps the upright width and height even when rotated
// is set: Rect(0, 24, 20, 30) turned covers 30 x 20 pixels of the sheet.
struct ExpectedFrame {
    const char* name;
    Rect rect;
    bool rotated;
    Vec2 offset;
    Size originalSize;
};

struct FrameList {
    const char* plist;
    const char* texture;
    std::vector<ExpectedFrame> frames;
};

// GoogleTest finds this by argument-dependent lookup and prints the list's name in messages
// instead of a dump of the struct's bytes.
void PrintTo(const FrameList& list, std::ostream* out) {
    *out << list.plist;
}

class FrameListFormatTest : public SpriteFrameCacheTest, public ::testing::WithParamInterface<FrameList> {};

TEST_P(FrameListFormatTest, ReadsEveryFrame) {
    const FrameList& list = GetParam();
    frames().addSpriteFramesWithFile(list.plist);
    // Without a text this counts any line at all, so a well-formed list has to load silently.
    EXPECT_EQ(logCount(), 0u);
    for (const ExpectedFrame& expected : list.frames) {
        SCOPED_TRACE(expected.name);
        SpriteFrame* frame = frames().spriteFrameByName(expected.name);
        // A missing frame ends the test here, before the pointer is used below.
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->getName(), expected.name);
        EXPECT_EQ(frame->getTexture()->getName(), list.texture);
        EXPECT_FALSE(frame->getTexture()->isMissing());
        EXPECT_EQ(frame->getRect(), expected.rect);
        EXPECT_EQ(frame->isRotated(), expected.rotated);
        EXPECT_EQ(frame->getOffset(), expected.offset);
        EXPECT_EQ(frame->getOriginalSize(), expected.originalSize);
    }
}

INSTANTIATE_TEST_SUITE_P(Formats, FrameListFormatTest,
                         ::testing::Values(
                             // Format 0 names no texture: the list's own name with ".png". Negative original
                             // sizes count as positive.
                             FrameList{"frames_format0.plist",
                                       "frames_format0.png",
                                       {{"zero_a.png", Rect(0, 0, 32, 16), false, Vec2(1, -2), Size(36, 20)},
                                        {"zero_b.png", Rect(32, 0, 8, 8), false, Vec2(), Size(8, 8)}}},
                             FrameList{
                                 "frames_format2.plist",
                                 "sheet.png",
                                 {{"two_turned.png", Rect(0, 24, 20, 30), true, Vec2(2, -1), Size(24, 34)},
                                  {"two_plain.png", Rect(0, 0, 40, 24), false, Vec2(), Size(40, 24)}}},
                             FrameList{"frames_format3.plist",
                                       "sheet3.png",
                                       {{"three_a.png", Rect(5, 6, 10, 12), true, Vec2(-3, 4), Size(18, 22)},
                                        {"three_b.png", Rect(20, 0, 16, 16), false, Vec2(), Size(16, 16)}}}),
                         test_support::namedBy([](const FrameList& c) { return c.plist; }));

TEST_F(SpriteFrameCacheTest, AliasesNameTheSameFrame) {
    frames().addSpriteFramesWithFile("frames_format3.plist");
    // The count goes by name: two frames plus one alias make three, although the alias shares its
    // frame with three_a.png.
    EXPECT_EQ(frames().frameCount(), 3u);
    EXPECT_EQ(frames().spriteFrameByName("three_alias.png"), frames().spriteFrameByName("three_a.png"));
}

TEST_F(SpriteFrameCacheTest, AGivenTextureOverridesTheListsOwn) {
    assets_.writePng("other.png", 64, 64);
    frames().addSpriteFramesWithFile("frames_format2.plist", "other.png");
    EXPECT_EQ(frames().spriteFrameByName("two_plain.png")->getTexture()->getName(), "other.png");
    // textureForKey looks up without loading, so null shows that the list's own sheet was not read
    // in addition to the given one.
    EXPECT_EQ(Director::getInstance()->textureCache().textureForKey("sheet.png"), nullptr);
}

TEST_F(SpriteFrameCacheTest, BrokenListsAddNothingAndLogOnce) {
    // The format is a real far outside the range of int, and converting such a value to an integer
    // unchecked is undefined behaviour in C++. The list has to be refused before that.
    const std::string hugeFormat =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict><key>frames</key><dict/>"
        "<key>metadata</key><dict><key>format</key><real>1e300</real></dict></dict></plist>";
    assets_.writeBytes("frames_huge_format.plist",
                       std::vector<std::uint8_t>(hugeFormat.begin(), hugeFormat.end()));
    // The cache is not emptied between lists because each must leave it at zero frames. The path
    // with ../ leaves the asset folder and is refused, even though a list of that name loads fine
    // from inside it.
    for (const char* plist :
         {"frames_malformed.plist", "frames_bad_frame.plist", "absent.plist", "particle_gravity.plist",
          "../frames_format2.plist", "frames_huge_format.plist"}) {
        clearLog();
        frames().addSpriteFramesWithFile(plist);
        EXPECT_EQ(frames().frameCount(), 0u) << plist;
        EXPECT_EQ(logCount(), 1u) << plist;
    }
    // Zero textures means that a list is rejected before its sheet is requested, so a broken list
    // costs no picture load.
    EXPECT_EQ(Director::getInstance()->textureCache().textureCount(), 0u) << "no sheet was loaded";
}

// A binary list may carry a NUL inside a key or a string: the names end at the NUL, as the C strings
// that name frames and files would.
TEST_F(SpriteFrameCacheTest, ABinaryListWithANulInsideANameEndsTheNameThere) {
    // {"frames": {"one\0é": {"x": 0, "y": 0, "width": 4, "height": 4}},
    //  "metadata": {"format": 0, "textureFileName": "sheet\0é"}} in the binary form (UTF-16 strings).
    assets_.writeBytes(
        "frames_nul.plist",
        {0x62, 0x70, 0x6c, 0x69, 0x73, 0x74, 0x30, 0x30, 0xd2, 0x01, 0x02, 0x03, 0x0c, 0x56, 0x66, 0x72, 0x61,
         0x6d, 0x65, 0x73, 0x58, 0x6d, 0x65, 0x74, 0x61, 0x64, 0x61, 0x74, 0x61, 0xd1, 0x04, 0x05, 0x65, 0x00,
         0x6f, 0x00, 0x6e, 0x00, 0x65, 0x00, 0x00, 0x00, 0xe9, 0xd4, 0x06, 0x07, 0x08, 0x09, 0x0a, 0x0a, 0x0b,
         0x0b, 0x56, 0x68, 0x65, 0x69, 0x67, 0x68, 0x74, 0x55, 0x77, 0x69, 0x64, 0x74, 0x68, 0x51, 0x78, 0x51,
         0x79, 0x10, 0x04, 0x10, 0x00, 0xd2, 0x0d, 0x0e, 0x0b, 0x0f, 0x56, 0x66, 0x6f, 0x72, 0x6d, 0x61, 0x74,
         0x5f, 0x10, 0x0f, 0x74, 0x65, 0x78, 0x74, 0x75, 0x72, 0x65, 0x46, 0x69, 0x6c, 0x65, 0x4e, 0x61, 0x6d,
         0x65, 0x67, 0x00, 0x73, 0x00, 0x68, 0x00, 0x65, 0x00, 0x65, 0x00, 0x74, 0x00, 0x00, 0x00, 0xe9, 0x08,
         0x0d, 0x14, 0x1d, 0x20, 0x2b, 0x34, 0x3b, 0x41, 0x43, 0x45, 0x47, 0x49, 0x4e, 0x55, 0x67, 0x00, 0x00,
         0x00, 0x00, 0x00, 0x00, 0x01, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x00, 0x00,
         0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x76});
    frames().addSpriteFramesWithFile("frames_nul.plist");
    ASSERT_TRUE(frames().hasSpriteFrame("one"));
    // Just the name is compared here; the fixture writes no picture called "sheet".
    EXPECT_EQ(frames().spriteFrameByName("one")->getTexture()->getName(), "sheet");
}

// A frame list in the XML form: the frames (keys and dicts as written) of a list of this format on
// sheet.png.
std::vector<std::uint8_t> frameList(int format, const std::string& frames) {
    // The frames text is pasted in as it is, so the caller has to pass well-formed pairs of key
    // and dict.
    const std::string text =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict>"
        "<key>frames</key><dict>" +
        frames + "</dict><key>metadata</key><dict><key>format</key><integer>" + std::to_string(format) +
        "</integer><key>textureFileName</key><string>sheet.png</string></dict></dict></plist>";
    return std::vector<std::uint8_t>(text.begin(), text.end());
}

// One frame that must be refused. The format decides how the dict is written: format 2 packs the
// rectangle into one string, format 0 has separate x, y, width and height numbers.
struct FaultyFrame {
    int format;
    const char* frame;  // the dict of "bad.png"
};

// Each beside frames that fill the 64 x 64 sheet to its edges, upright and turned.
TEST_F(SpriteFrameCacheTest, AFrameItsSheetCannotShowIsRefusedWithOneLineNamingItAndItsList) {
    // Both frames end exactly on the sheet's edge and must stay. The turned one is 20 x 30 upright
    // but takes 30 x 20 in the sheet, so it spans 34 + 30 = 64 across; a bounds check with one
    // pixel too little would drop it.
    const std::string fitting =
        "<key>whole.png</key><dict><key>frame</key><string>{{0,0},{64,64}}</string></dict>"
        "<key>turned.png</key><dict><key>frame</key><string>{{34,0},{20,30}}</string>"
        "<key>rotated</key><true/></dict>";
    // The first two overrun an edge, as 60 + 8 = 68 is more than 64. The third fits upright (40 +
    // 20 = 60) but not turned (40 + 30 = 70), so the check has to swap the sides. NaN makes
    // ordered comparisons false, so a test for "past the edge" alone would let it through. A
    // negative sourceSize is refused in format 2, while format 0 takes negative original sizes as
    // positive. The last width, 1e39, is above the largest float, about 3.4e38.
    const FaultyFrame faulty[] = {
        {2, "<key>frame</key><string>{{60,0},{8,8}}</string>"},
        {2, "<key>frame</key><string>{{0,60},{4,8}}</string>"},
        {2, "<key>frame</key><string>{{40,0},{20,30}}</string><key>rotated</key><true/>"},
        {2, "<key>frame</key><string>{{-1,0},{4,4}}</string>"},
        {2, "<key>frame</key><string>{{0,0},{nan,4}}</string>"},
        {2, "<key>frame</key><string>{{8,8},{-4,4}}</string>"},
        {2, "<key>frame</key><string>{{0,0},{4,4}}</string><key>offset</key><string>{inf,0}</string>"},
        {2, "<key>frame</key><string>{{0,0},{4,4}}</string><key>sourceSize</key><string>{1e30,4}</string>"},
        {2, "<key>frame</key><string>{{0,0},{4,4}}</string><key>sourceSize</key><string>{4,-2}</string>"},
        {0,
         "<key>x</key><real>nan</real><key>y</key><integer>0</integer><key>width</key><integer>4</integer>"
         "<key>height</key><integer>4</integer>"},
        {0,
         "<key>x</key><integer>0</integer><key>y</key><integer>0</integer><key>width</key><real>1e39</real>"
         "<key>height</key><integer>4</integer>"},
    };
    for (std::size_t i = 0; i < std::size(faulty); ++i) {
        // A name of its own per case matters because a refused frame is reported once per list;
        // with a shared name the later cases could stay silent.
        const std::string plist = "faulty" + std::to_string(i) + ".plist";
        SCOPED_TRACE(std::string(plist) + ": " + faulty[i].frame);
        std::string dicts = "<key>bad.png</key><dict>" + std::string(faulty[i].frame) + "</dict>";
        // The fitting frames are written the format 2 way, so a format 0 list holds the bad frame
        // alone. That is why the expected count below is 2 or 0.
        if (faulty[i].format != 0) dicts += fitting;
        assets_.writeBytes(plist, frameList(faulty[i].format, dicts));
        // Drops whole.png and turned.png of the previous case, which would otherwise hide whether
        // this list added them.
        frames().removeSpriteFrames();
        clearLog();

        frames().addSpriteFramesWithFile(plist);
        EXPECT_FALSE(frames().hasSpriteFrame("bad.png"));
        EXPECT_EQ(frames().frameCount(), faulty[i].format != 0 ? 2u : 0u);
        EXPECT_EQ(logCount(), 1u);
        // Together with the total of one above, this proves that the single line is the one naming
        // both frame and list.
        EXPECT_EQ(logCount("\"bad.png\" of \"" + plist + "\""), 1u);

        // Asked for again, or read again once its frames went, it is not reported again.
        EXPECT_EQ(Sprite::createWithSpriteFrameName("bad.png"), nullptr);
        frames().removeSpriteFrames();
        frames().addSpriteFramesWithFile(plist);
        EXPECT_EQ(logCount(), 1u);
    }
}

// The checker stands in for a missing sheet in every frame; only the largest picture bounds them.
TEST_F(SpriteFrameCacheTest, OnAMissingSheetFramesWithinTheLargestPictureStay) {
    const std::string text =
        "<plist><dict><key>frames</key><dict>"
        "<key>far.png</key><dict><key>frame</key><string>{{100,100},{8,8}}</string></dict>"
        "<key>beyond.png</key><dict><key>frame</key><string>{{4090,0},{8,8}}</string></dict>"
        "</dict><key>metadata</key><dict><key>format</key><integer>2</integer>"
        "<key>textureFileName</key><string>absent.png</string></dict></dict></plist>";
    assets_.writeBytes("frames_absent_sheet.plist", std::vector<std::uint8_t>(text.begin(), text.end()));
    // far.png ends at 108, well outside the 64 x 64 checker, and is kept because the real sheet's
    // size is unknown. beyond.png ends at 4090 + 8 = 4098 and is refused. The log is searched by
    // frame name because the missing sheet is reported too.
    frames().addSpriteFramesWithFile("frames_absent_sheet.plist");
    ASSERT_TRUE(frames().hasSpriteFrame("far.png"));
    EXPECT_TRUE(frames().spriteFrameByName("far.png")->getTexture()->isMissing());
    EXPECT_FALSE(frames().hasSpriteFrame("beyond.png"));
    EXPECT_EQ(logCount("\"beyond.png\""), 1u);
}

TEST_F(SpriteFrameCacheTest, UnknownFrameIsNullWithOneLogLine) {
    frames().addSpriteFramesWithFile("frames_format2.plist");
    EXPECT_EQ(frames().spriteFrameByName("nope.png"), nullptr);
    // The lookup itself writes the line, so callers that get null need not report it again.
    EXPECT_EQ(logCount("nope.png"), 1u);
}

TEST_F(SpriteFrameCacheTest, RemoveUnusedKeepsHeldFramesAndAReloadRestoresTheRest) {
    frames().addSpriteFramesWithFile("frames_format2.plist");
    frames().addSpriteFramesWithFile("frames_format3.plist");
    // The RefPtr holds a reference, which is what marks the frame as used; a plain pointer would
    // not protect it from the call below.
    RefPtr<SpriteFrame> held(frames().spriteFrameByName("two_plain.png"));

    // Five names are present before this, two from the first list and three from the second, alias
    // included. Only the held one survives.
    frames().removeUnusedSpriteFrames();
    EXPECT_EQ(frames().frameCount(), 1u) << "a frame listed under an alias is unused too";
    EXPECT_TRUE(frames().hasSpriteFrame("two_plain.png"));

    // Loading the list again must fill the gap left by two_turned.png even though its other frame
    // is still cached.
    frames().addSpriteFramesWithFile("frames_format2.plist");
    EXPECT_EQ(frames().frameCount(), 2u);
    EXPECT_TRUE(frames().hasSpriteFrame("two_turned.png"));
}

TEST_F(SpriteFrameCacheTest, LoadingAResidentListAgainKeepsItsFrames) {
    frames().addSpriteFramesWithFile("frames_format2.plist");
    SpriteFrame* before = frames().spriteFrameByName("two_turned.png");
    frames().addSpriteFramesWithFile("frames_format2.plist");
    // The same pointer shows that a list whose frames are all present is not rebuilt, so pointers
    // obtained earlier still match the cache.
    EXPECT_EQ(frames().spriteFrameByName("two_turned.png"), before);
}

TEST_F(SpriteFrameCacheTest, ALaterFrameOfTheSameNameReplacesAndTheListReloadsIt) {
    frames().addSpriteFramesWithFile("frames_format2.plist");
    Texture2D* other = Director::getInstance()->textureCache().addImage("sheet3.png");
    frames().addSpriteFrame(SpriteFrame::createWithTexture(other, Rect(0, 0, 1, 1)), "two_plain.png");
    EXPECT_EQ(frames().spriteFrameByName("two_plain.png")->getTexture(), other);

    // Unlike a reload of an untouched list, this one finds its name taken by a frame from
    // elsewhere and has to put its own back.
    frames().addSpriteFramesWithFile("frames_format2.plist");
    EXPECT_EQ(frames().spriteFrameByName("two_plain.png")->getTexture()->getName(), "sheet.png");
}

TEST_F(SpriteFrameCacheTest, RemovingByFileOrNameLeavesTheOthers) {
    frames().addSpriteFramesWithFile("frames_format2.plist");
    frames().addSpriteFramesWithFile("frames_format3.plist");

    // Removal by file takes the aliases along with the frames, leaving the two names of the other
    // list.
    frames().removeSpriteFramesFromFile("frames_format3.plist");
    EXPECT_EQ(frames().frameCount(), 2u);
    EXPECT_FALSE(frames().hasSpriteFrame("three_alias.png"));

    frames().removeSpriteFrameByName("two_plain.png");
    EXPECT_EQ(frames().frameCount(), 1u);
    // The list counts as incomplete after a removal by name, so loading it again restores the
    // missing frame.
    frames().addSpriteFramesWithFile("frames_format2.plist");
    EXPECT_EQ(frames().frameCount(), 2u);

    frames().removeSpriteFrames();
    EXPECT_EQ(frames().frameCount(), 0u);
}

}  // namespace
}  // namespace engine
