/*
 * Checks how a label measures and draws its text, at two levels. LabelTest goes through the real
 * SDL text service and compares sizes with each other, because exact widths depend on the font.
 * LabelOverATextServiceTest installs LetterBlocks, which has simple fixed sizes and records its
 * requests, so the tests can count them. A label measures when it is made or its text changes, but
 * asks for a picture only when it is visited, and keeps that picture until something changes.
 */
#include "ResourceTestSupport.h"

#include <engine/scene/Label.h>
#include <engine/services/SdlTextRasterizer.h>
#include <engine/services/Services.h>

#include <filesystem>

namespace engine {
namespace {

using testsupport::QuadRecorder;
using testsupport::ResourceTest;

class LabelTest : public ResourceTest {
protected:
    // The font file the desktop's text service draws a font name with.
    static std::string fontPathOf(const std::string& fontName) {
        // The cast to a reference throws if another text service is installed, so this works only
        // with the SDL one in place.
        return dynamic_cast<SdlTextRasterizer&>(services().text()).fontPath(fontName);
    }
};

TEST_F(LabelTest, LongerTextMeasuresWider) {
    Label* shortLabel = Label::create("Play", "Verdana", 24);
    Label* longLabel = Label::create("Play again later", "Verdana", 24);
    ASSERT_NE(shortLabel, nullptr);
    EXPECT_STREQ(shortLabel->typeName(), "Label");
    EXPECT_EQ(shortLabel->text(), "Play");
    EXPECT_EQ(shortLabel->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_GT(shortLabel->getContentSize().width, 0);
    EXPECT_GT(longLabel->getContentSize().width, shortLabel->getContentSize().width);
    // The height of a single line comes from the font and its size, not from the letters in it.
    EXPECT_EQ(longLabel->getContentSize().height, shortLabel->getContentSize().height);

    // A copy, since the label's own size changes with the font size.
    const Size before = shortLabel->getContentSize();
    shortLabel->setFontSize(48);
    // Going from 24 to 48 should about double the size; asking for 1.5 times leaves room for
    // hinting and rounding.
    EXPECT_GT(shortLabel->getContentSize().width, before.width * 1.5f);
    EXPECT_GT(shortLabel->getContentSize().height, before.height * 1.5f);
}

TEST_F(LabelTest, LinesStackAndTheWidestSetsTheWidth) {
    Label* one = Label::create("a much longer line", "Verdana", 20);
    Label* two = Label::create("short\na much longer line", "Verdana", 20);
    EXPECT_EQ(two->getContentSize().width, one->getContentSize().width);
    EXPECT_EQ(two->getContentSize().height, 2 * one->getContentSize().height);

    // A box of width 80 and height 0 fixes the width and leaves the height open: the text wraps at
    // 80 and the label grows downwards, here to three lines or more.
    Label* wrapped =
        Label::create("one two three four five six", "Verdana", 20, Size(80, 0), TextAlignment::Center);
    EXPECT_EQ(wrapped->getContentSize().width, 80);
    EXPECT_GE(wrapped->getContentSize().height, 3 * one->getContentSize().height);

    Label* boxed = Label::create("x", "Verdana", 20, Size(100, 40), TextAlignment::Right);
    // With both sides of the box given, the label has the size of the box however small its text
    // is.
    EXPECT_EQ(boxed->getContentSize(), Size(100, 40));
}

TEST_F(LabelTest, MissingFontsFallBackWithOneLogLinePerName) {
    Label* a = Label::create("hello", "Verdana", 20);
    // A second label and a change of text with the same missing font must not log again: three
    // labels and two font names give two lines.
    Label::create("again", "Verdana", 20)->setString("and again");
    Label* b = Label::create("hello", "Marker Felt", 20);
    // The label keeps the name it was given; only the text service knows about the fallback.
    EXPECT_EQ(a->getFontName(), "Verdana");
    EXPECT_EQ(b->getFontName(), "Marker Felt");
    EXPECT_EQ(fontPathOf("Verdana"), QUILLAMORE_FALLBACK_FONT);
    EXPECT_EQ(fontPathOf("Marker Felt"), QUILLAMORE_FALLBACK_FONT);
    EXPECT_EQ(logCount(), 2u);
    EXPECT_EQ(logCount("Verdana"), 1u);
}

TEST_F(LabelTest, AFontInTheAssetFolderIsUsedByNameWithOrWithoutExtension) {
    const std::filesystem::path mono =
        std::filesystem::path(QUILLAMORE_FALLBACK_FONT).parent_path() / "DejaVuSansMono.ttf";
    // The monospaced font is looked for beside the fallback font, and not every machine has it
    // there.
    if (!std::filesystem::exists(mono)) GTEST_SKIP() << "no monospaced font to copy";
    std::filesystem::copy_file(mono, assets_.pathOf("Mono.ttf"));

    Label* byName = Label::create("iiii", "Mono", 20);
    Label* byFile = Label::create("iiii", "Mono.ttf", 20);
    Label* fallback = Label::create("iiii", "Verdana", 20);
    EXPECT_EQ(fontPathOf("Mono"), assets_.pathOf("Mono.ttf"));
    EXPECT_EQ(fontPathOf("Mono.ttf"), assets_.pathOf("Mono.ttf"));
    // Narrow letters take a full cell in a monospaced font.
    EXPECT_GT(byName->getContentSize().width, fallback->getContentSize().width);
    EXPECT_EQ(byFile->getContentSize(), byName->getContentSize());
    // Counted by name, because the Verdana label may log its own fallback.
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
    // The texture object outlives a change of text, so its generation, not its address, tells
    // whether it was rendered again.
    const std::uint64_t first = texture->generation();

    label->visit(recorder, AffineTransform::identity(), 1);
    EXPECT_EQ(texture->generation(), first) << "unchanged text is not rendered again";

    label->setString("Hello there");
    EXPECT_EQ(label->getString(), "Hello there");
    // The same object is filled with the new text, at its new size, and no visit was needed in
    // between.
    EXPECT_EQ(label->getTexture(), texture);
    EXPECT_NE(texture->generation(), first);
    EXPECT_EQ(texture->getContentSize(), label->getContentSize());

    label->setString("");
    EXPECT_EQ(label->getContentSize(), Size());
    // The recorder still holds the quads of the earlier visits.
    recorder.quads.clear();
    label->visit(recorder, AffineTransform::identity(), 1);
    EXPECT_TRUE(recorder.quads.empty());
}

// A text service that answers a fixed size per letter and records what it was asked.
class LetterBlocks final : public TextRasterizer {
public:
    // A side of the box that is set wins; otherwise the width is 10 per letter and the height is
    // the pixel size. "Hello" in a box of (0, 30) gives (50, 30). When failing, only the box is
    // left, which is zero for a label without one.
    Size measure(const TextBlock& block) override {
        measured.push_back(block);
        if (failing) return block.box;
        return Size(block.box.width > 0 ? block.box.width : 10.0f * static_cast<float>(block.text.size()),
                    block.box.height > 0 ? block.box.height : static_cast<float>(block.pixelSize));
    }
    Image draw(const TextBlock& block) override {
        drawn.push_back(block);
        // An empty image is the answer for text that cannot be drawn.
        if (failing || block.text.empty()) return {};
        const Size size = measure(block);
        // Takes back the entry that the call to measure just added, so measured lists only what
        // the label asked for itself.
        measured.pop_back();
        Image picture(static_cast<int>(size.width), static_cast<int>(size.height));
        picture.fill(Color4B{255, 255, 255, 255});
        return picture;
    }
    std::vector<TextBlock> measured;
    std::vector<TextBlock> drawn;
    bool failing = false;
};

class LabelOverATextServiceTest : public ResourceTest {
protected:
    LabelOverATextServiceTest() {
        auto text = std::make_unique<LetterBlocks>();
        // The raw pointer is taken before the service moves away. It is valid only as long as
        // services() keeps this object.
        text_ = text.get();
        services().setText(std::move(text));
    }
    std::size_t quadsDrawn(Label* label) {
        // A new recorder for each call, so the result is the count of a single visit.
        QuadRecorder recorder;
        label->visit(recorder, AffineTransform::identity(), 1);
        return recorder.quads.size();
    }
    LetterBlocks* text_ = nullptr;
};

TEST_F(LabelOverATextServiceTest, MeasuresAtOnceAndDrawsOnlyWhenShownAndChanged) {
    Label* label = Label::create("Hello", "Verdana", 19.6f, Size(0, 30), TextAlignment::Right);
    ASSERT_EQ(text_->measured.size(), 1u);
    // A reference into a vector that grows, so it must not be used after the next measure. The
    // first drawing already adds an entry.
    const TextBlock& asked = text_->measured[0];
    EXPECT_EQ(asked.text, "Hello");
    EXPECT_EQ(asked.fontName, "Verdana");
    EXPECT_EQ(asked.pixelSize, 20) << "the font size rounds to whole pixels";
    EXPECT_EQ(asked.box, Size(0, 30));
    EXPECT_EQ(asked.alignment, TextAlignment::Right);
    // Five letters at 10 each make the width of 50; the height of 30 is the box's.
    EXPECT_EQ(label->getContentSize(), Size(50, 30));
    EXPECT_TRUE(text_->drawn.empty()) << "nothing is drawn before the label is";

    EXPECT_EQ(quadsDrawn(label), 1u);
    EXPECT_EQ(quadsDrawn(label), 1u);
    // Two visits but one drawing: the second reuses the texture.
    EXPECT_EQ(text_->drawn.size(), 1u);
    EXPECT_EQ(label->getTexture()->getContentSize(), Size(50, 30));

    // Alignment moves glyphs, not the box: drawn again, not measured again.
    label->setHorizontalAlignment(TextAlignment::Center);
    EXPECT_EQ(quadsDrawn(label), 1u);
    EXPECT_EQ(text_->measured.size(), 1u);
    ASSERT_EQ(text_->drawn.size(), 2u);
    EXPECT_EQ(text_->drawn[1].alignment, TextAlignment::Center);

    label->setString("Hi");
    label->setFontSize(12);
    // Each of the two changes measures at once, 1 + 2 = 3, while the single visit below draws once
    // for both, 2 + 1 = 3.
    EXPECT_EQ(text_->measured.size(), 3u);
    // Two letters make 20. The height stays at the box's 30, so the smaller font does not show in
    // it.
    EXPECT_EQ(label->getContentSize(), Size(20, 30));
    EXPECT_EQ(quadsDrawn(label), 1u);
    EXPECT_EQ(text_->drawn.size(), 3u);
}

TEST_F(LabelOverATextServiceTest, TextTheServiceCannotDrawLeavesTheLabelEmptyButSized) {
    // Set before the labels are made, so that their first measuring fails as well.
    text_->failing = true;
    Label* boxed = Label::create("Hello", "Verdana", 20, Size(100, 40), TextAlignment::Left);
    Label* free = Label::create("Hello", "Verdana", 20);
    EXPECT_EQ(boxed->getContentSize(), Size(100, 40));
    EXPECT_EQ(free->getContentSize(), Size());
    EXPECT_EQ(quadsDrawn(boxed), 0u);
    EXPECT_EQ(quadsDrawn(free), 0u);
    EXPECT_EQ(text_->drawn.size(), 2u) << "asked once each, not every frame";
    EXPECT_EQ(quadsDrawn(boxed), 0u);
    // The failure is remembered, so the third visit does not ask again. Only a change, such as the
    // setString below, leads to another try.
    EXPECT_EQ(text_->drawn.size(), 2u);

    // A label that had pictures loses them when its new text cannot be drawn.
    text_->failing = false;
    boxed->setString("Hi");
    EXPECT_EQ(quadsDrawn(boxed), 1u);
    text_->failing = true;
    boxed->setString("Ho");
    // The picture of "Hi" must not stay on screen for a label that now says "Ho".
    EXPECT_EQ(quadsDrawn(boxed), 0u);
}

}  // namespace
}  // namespace engine
