/*
 * Checks the list of assets from two sides: the shipped manifest must be complete and consistent,
 * and the parser must accept good text and report bad text. The parser tests feed short strings
 * through parse, which wraps them in a stream for parseManifest. Faults come back as text in the
 * manifest's errors, so a test looks there before it relies on the entries. A line has six
 * tab-separated columns: file, kind, width, height, recipe and note, with "-" for an empty one.
 */
#include "AssetTestSupport.h"

#include <set>
#include <sstream>

namespace quillamore::assets {
namespace {

using testing::entriesOf;
using testing::shippedManifest;

Manifest parse(const std::string& text) {
    std::istringstream in(text);
    return parseManifest(in);
}

TEST(ShippedManifest, ParsesWithoutErrorsAndListsEveryKind) {
    const Manifest& manifest = shippedManifest();
    // Each parse error becomes its own failure, so one run shows them all.
    for (const auto& error : manifest.errors) ADD_FAILURE() << error;
    // The set folds repeated kinds together, so its size is the number of different kinds in use.
    std::set<AssetKind> kinds;
    for (const auto& entry : manifest.entries) kinds.insert(entry.kind);
    EXPECT_EQ(kinds.size(), 6u) << "image, sheet, frames, particle, effect and music all appear";
}

TEST(ShippedManifest, NamesAreUniquePlainAndFullyExpanded) {
    std::set<std::string> seen;
    for (const auto& entry : shippedManifest().entries) {
        // insert reports false in second when the name was already there, which catches a
        // duplicate.
        EXPECT_TRUE(seen.insert(entry.file).second) << entry.file;
        // A percent sign left in a name would mean that a numbered pattern was not expanded into
        // its files.
        EXPECT_EQ(entry.file.find('%'), std::string::npos) << entry.file;
        EXPECT_EQ(entry.file.find('/'), std::string::npos) << entry.file;
    }
}

TEST(ShippedManifest, ExpandsEveryNumberedFamily) {
    const Manifest& manifest = shippedManifest();
    for (int tag = 0; tag <= 10; ++tag)
        EXPECT_TRUE(manifest.find("Language_" + std::to_string(tag) + ".png")) << tag;
    // Four animals with eight sheets each make 32 frame lists, and each must name the picture with
    // its own stem as texture, so char1_cry.plist needs char1_cry.png.
    for (int animal = 1; animal <= 4; ++animal)
        for (const char* sheet :
             {"happy", "confuse", "cry", "eyeblink", "sad", "simpleeyeblink", "werid", "loockingaround"}) {
            const std::string stem = "char" + std::to_string(animal) + "_" + sheet;
            const AssetEntry* frames = manifest.find(stem + ".plist");
            ASSERT_NE(frames, nullptr) << stem;
            EXPECT_EQ(frames->kind, AssetKind::Frames) << stem;
            EXPECT_EQ(frames->recipeValue("texture"), stem + ".png");
        }
    EXPECT_EQ(manifest.find("BG.mp3")->kind, AssetKind::Music);
}

// The rooms hang marks on the body as far out as (585, 875) body pixels (a dot, the hippo's ear).
TEST(ShippedManifest, BodyFramesHoldTheRoomsMarks) {
    // The size of a frames entry is that of one frame, not of the whole sheet. The comparison is
    // strict because pixel 585 exists only in a frame at least 586 wide.
    for (const auto& entry : entriesOf(AssetKind::Frames)) {
        EXPECT_GT(entry.width, 585) << entry.file;
        EXPECT_GT(entry.height, 875) << entry.file;
    }
}

TEST(ManifestParser, AcceptsCommentsBlankLinesAndRecipes) {
    // The sample mixes line ends on purpose: the first entry closes with a carriage return and a
    // line feed, the others with a line feed alone.
    const Manifest m = parse(
        "# comment\n"
        "\n"
        "a.png\timage\t10\t20\t-\tnote\r\n"
        "s.png\tsheet\t200\t100\t-\tsheet\n"
        "s.plist\tframes\t100\t100\ttexture=s.png prefix=s_ frames=1-2\tframes\n"
        "p.plist\tparticle\t-\t-\tstyle=burst texture=a.png\tburst\n"
        "m.mp3\tmusic\t-\t-\ttune\tmusic\n");
    ASSERT_TRUE(m.errors.empty()) << m.errors.front();
    ASSERT_EQ(m.entries.size(), 5u);
    EXPECT_EQ(m.entries[0].width, 10);
    EXPECT_EQ(m.entries[0].height, 20);
    EXPECT_EQ(m.entries[0].line, 3);
    EXPECT_EQ(m.entries[2].recipeValue("frames"), "1-2");
    // A key that is absent gives nullopt, which a caller can tell from a key with a value.
    EXPECT_EQ(m.entries[2].recipeValue("missing"), std::nullopt);
    // The recipe here is a bare word with no key, so it is read with recipeWord instead of
    // recipeValue.
    EXPECT_EQ(m.entries[4].recipeWord(), "tune");
}

// One faulty text for the parser. The what text also becomes the test's name through caseName, so
// it has to differ from case to case.
struct BadManifest {
    const char* what;
    const char* text;
};

// GoogleTest finds this overload through the namespace of BadManifest and shows the short
// description when it prints the parameter.
void PrintTo(const BadManifest& bad, std::ostream* out) {
    *out << bad.what;
}

class ManifestParserRejects : public ::testing::TestWithParam<BadManifest> {};

TEST_P(ManifestParserRejects, WithALineNumberedError) {
    const Manifest m = parse(GetParam().text);
    ASSERT_FALSE(m.errors.empty()) << GetParam().what;
    // rfind with position 0 can match nowhere but at the start, so this tests for the prefix "line
    // " without searching the rest of the message.
    EXPECT_EQ(m.errors.front().rfind("line ", 0), 0u) << m.errors.front();
}

INSTANTIATE_TEST_SUITE_P(
    Faults, ManifestParserRejects,
    ::testing::Values(
        BadManifest{"five columns", "a.png\timage\t10\t20\tnote\n"},
        BadManifest{"unknown kind", "a.png\tpicture\t10\t20\t-\tnote\n"},
        BadManifest{"image without size", "a.png\timage\t-\t-\t-\tnote\n"},
        BadManifest{"zero width", "a.png\timage\t0\t20\t-\tnote\n"},
        BadManifest{"size with junk", "a.png\timage\t10px\t20\t-\tnote\n"},
        BadManifest{"sound with size", "a.mp3\teffect\t10\t20\ttone=click\tnote\n"},
        BadManifest{"duplicate", "a.png\timage\t1\t1\t-\tn\na.png\timage\t1\t1\t-\tn\n"},
        BadManifest{"format left", "Language_%d.png\timage\t1\t1\t-\tn\n"},
        BadManifest{"path", "../a.png\timage\t1\t1\t-\tn\n"},
        BadManifest{"empty note", "a.png\timage\t1\t1\t-\t\n"},
        BadManifest{"frames naming no sheet", "s.plist\tframes\t1\t1\ttexture=s.png prefix=s_ frames=1\tn\n"},
        BadManifest{
            "frames without numbers",
            "s.png\tsheet\t1\t1\t-\tn\ns.plist\tframes\t1\t1\ttexture=s.png prefix=s_ frames=4-2\tn\n"},
        BadManifest{
            "particle texture not an image",
            "t.mp3\teffect\t-\t-\ttone=click\tn\np.plist\tparticle\t-\t-\tstyle=burst texture=t.mp3\tn\n"}),
    [](const auto& info) { return testing::caseName(info.param.what); });

TEST(NumberList, ExpandsRangesAndRejectsMalformedLists) {
    EXPECT_EQ(parseNumberList("44-47,50"), (std::vector<int>{44, 45, 46, 47, 50}));
    EXPECT_EQ(parseNumberList("7"), (std::vector<int>{7}));
    // One bad item rejects the whole list: "1,,2" gives nullopt, not {1, 2}, and a range that runs
    // backwards such as "5-1" is an error, not an empty range.
    for (const char* bad : {"", ",", "3-", "-3", "5-1", "a", "1,,2"})
        EXPECT_EQ(parseNumberList(bad), std::nullopt) << bad;
}

}  // namespace
}  // namespace quillamore::assets
