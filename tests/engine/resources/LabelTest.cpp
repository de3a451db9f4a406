/*
 * Checks how labels measure, pick a font and render their text. Measuring is tested through the
 * content size straight after creation, without any drawing. Font choice is tested through the
 * resolved path together with the number of log lines, and rendering through the quads a recorder
 * collects from visit and the texture's generation number.
 */
#include "ResourceTestSupport.h"

#include <engine/scene/Label.h>

#include <filesystem>

namespace engine {
namespace {

using testsupport::QuadRecorder;
using testsupport::ResourceTest;

class LabelTest : public ResourceTest {};

TEST_F(LabelTest, LongerTextMeasuresWider) {
    Label* shortLabel = Label::create("Play", "Verdana", 24);
    Label* longLabel = Label::create("Play again later", "Verdana", 24);
    ASSERT_NE(shortLabel, nullptr);
    EXPECT_STREQ(shortLabel->typeName(), "Label");
    EXPECT_EQ(shortLabel->text(), "Play");
    EXPECT_EQ(shortLabel->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_GT(shortLabel->getContentSize().width, 0);
    EXPECT_GT(longLabel->getContentSize().width, shortLabel->getContentSize().width);
    EXPECT_EQ(longLabel->getContentSize().height, shortLabel->getContentSize().height);

    const Size before = shortLabel->getContentSize();
    // Doubling 24 to 48 should about double both sides; the factor 1.5 leaves room for glyph
    // metrics that do not scale exactly.
    shortLabel->setFontSize(48);
    EXPECT_GT(shortLabel->getContentSize().width, before.width * 1.5f);
    EXPECT_GT(shortLabel->getContentSize().height, before.height * 1.5f);
}

TEST_F(LabelTest, LinesStackAndTheWidestSetsTheWidth) {
    // The same text as the second line below, so the widths can be compared exactly and one line's
    // height serves as the unit.
    Label* one = Label::create("a much longer line", "Verdana", 20);
    Label* two = Label::create("short\na much longer line", "Verdana", 20);
    EXPECT_EQ(two->getContentSize().width, one->getContentSize().width);
    EXPECT_EQ(two->getContentSize().height, 2 * one->getContentSize().height);

    // A height of 0 leaves the label free to grow downwards, while the width stays at 80 even if
    // no line fills it. The text must wrap into at least three lines.
    Label* wrapped =
        Label::create("one two three four five six", "Verdana", 20, Size(80, 0), TextAlignment::Center);
    EXPECT_EQ(wrapped->getContentSize().width, 80);
    EXPECT_GE(wrapped->getContentSize().height, 3 * one->getContentSize().height);

    // With both dimensions given, the content size is the box and not the extent of the text.
    Label* boxed = Label::create("x", "Verdana", 20, Size(100, 40), TextAlignment::Right);
    EXPECT_EQ(boxed->getContentSize(), Size(100, 40));
}

TEST_F(LabelTest, MissingFontsFallBackWithOneLogLinePerName) {
    Label* a = Label::create("hello", "Verdana", 20);
    // A second label and a changed string with the same missing name must not log again: three
    // labels and two names give two lines.
    Label::create("again", "Verdana", 20)->setString("and again");
    Label* b = Label::create("hello", "Marker Felt", 20);
    EXPECT_EQ(a->fontPath(), QUILLAMORE_FALLBACK_FONT);
    EXPECT_EQ(b->fontPath(), QUILLAMORE_FALLBACK_FONT);
    EXPECT_EQ(logCount(), 2u);
    EXPECT_EQ(logCount("Verdana"), 1u);
}

TEST_F(LabelTest, AFontInTheAssetFolderIsUsedByNameWithOrWithoutExtension) {
    // Looks for the monospaced font beside the fallback font; it is copied under another name, so
    // a match by path proves the asset folder was used.
    const std::filesystem::path mono =
        std::filesystem::path(QUILLAMORE_FALLBACK_FONT).parent_path() / "DejaVuSansMono.ttf";
    if (!std::filesystem::exists(mono)) GTEST_SKIP() << "no monospaced font to copy";
    std::filesystem::copy_file(mono, assets_.pathOf("Mono.ttf"));

    Label* byName = Label::create("iiii", "Mono", 20);
    Label* byFile = Label::create("iiii", "Mono.ttf", 20);
    Label* fallback = Label::create("iiii", "Verdana", 20);
    EXPECT_EQ(byName->fontPath(), assets_.pathOf("Mono.ttf"));
    EXPECT_EQ(byFile->fontPath(), assets_.pathOf("Mono.ttf"));
    // Narrow letters take a full cell in a monospaced font.
    EXPECT_GT(byName->getContentSize().width, fallback->getContentSize().width);
    EXPECT_EQ(logCount("Mono"), 0u);
}

TEST_F(LabelTest, TextIsRenderedWhenDrawnAndAgainAfterAChange) {
    Label* label = Label::create("Hi", "Verdana", 20);
    label->setColor(Color3B{255, 0, 0});
    QuadRecorder recorder;
    label->visit(recorder, AffineTransform::identity(), 1);
    ASSERT_EQ(recorder.quads.size(), 1u);
    Texture2D* texture = recorder.quads[0].texture;
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getContentSize(), label->getContentSize());
    EXPECT_EQ(recorder.quads[0].color, (Color4B{255, 0, 0, 255}));
    // The generation number stands for the texture's content: it must hold while the text is
    // unchanged and differ after a new rendering.
    const std::uint64_t first = texture->generation();

    label->visit(recorder, AffineTransform::identity(), 1);
    EXPECT_EQ(texture->generation(), first) << "unchanged text is not rendered again";

    label->setString("Hello there");
    EXPECT_EQ(label->getString(), "Hello there");
    // The Texture2D object is kept and refilled, so the pointer stays equal while the generation
    // and size change.
    EXPECT_EQ(label->getTexture(), texture);
    EXPECT_NE(texture->generation(), first);
    EXPECT_EQ(texture->getContentSize(), label->getContentSize());

    label->setString("");
    EXPECT_EQ(label->getContentSize(), Size());
    // Drops the quads of the earlier visits, so an empty list can only mean that this visit drew
    // nothing.
    recorder.quads.clear();
    label->visit(recorder, AffineTransform::identity(), 1);
    EXPECT_TRUE(recorder.quads.empty());
}

}  // namespace
}  // namespace engine
