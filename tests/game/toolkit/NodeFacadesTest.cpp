/*
 * Checks how the toolkit's images, buttons, menus and layers map onto engine nodes: creation,
 * attachment to a parent, and the setters and getters they share. Objects are built through the
 * static add functions, some with a parent and some without, and then inspected through both
 * toolkit and engine calls. The running scene serves as parent in many tests, while caches and
 * window size come from the shared director. Most checks need no step, since the calls take effect
 * at once; refused input shows as a null result.
 */
#include "ToolkitTestSupport.h"
#include "toolkit/AISArray.h"
#include "toolkit/AISButton.h"
#include "toolkit/AISButtonImage.h"
#include "toolkit/AISImage.h"
#include "toolkit/AISLayer.h"
#include "toolkit/AISString.h"

#include <engine/base/Director.h>
#include <engine/render/Renderer.h>
#include <engine/resources/SpriteFrameCache.h>
#include <engine/resources/TextureCache.h>

#include <string>
#include <vector>

namespace {

class NodeFacadesTest : public toolkit_testing::RunningSceneTest {
protected:
    // Each returned line keeps its kind and a tab in front of the message, so expected values
    // start with "log\t".
    std::vector<std::string> logLines() { return harness_.events().lines("log"); }
};

// Only the low 8 bits of the integer count, for every toolkit type that takes an alpha.
TEST_F(NodeFacadesTest, AlphaKeepsTheLowEightBitsOfTheInteger) {
    struct Case {
        int alpha;
        std::uint8_t opacity;
    };
    // Taken modulo 256: 256 gives 0, 300 gives 300 - 256 = 44, 511 gives 511 - 256 = 255, and -1,
    // with all bits set, gives 255. Values are neither clamped nor rejected.
    const Case cases[] = {{0, 0}, {255, 255}, {256, 0}, {300, 44}, {-1, 255}, {511, 255}};
    AISImage* image = AISImage::imageAdd(scene_, "cat_body.png", 0, 0);
    AISButtonImage* button = AISButtonImage::imageAdd("play.png", "play_on.png");
    // The menu holds the button as its child, yet each has an alpha of its own that is set and
    // read separately below.
    AISButton* menu = AISButton::btnAdd(button, scene_);
    AISLayer* layer = AISLayer::layerAdd(scene_);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.alpha);
        image->applyAlpha(c.alpha);
        button->applyAlpha(c.alpha);
        menu->applyAlpha(c.alpha);
        layer->applyAlpha(c.alpha);
        EXPECT_EQ(image->fetchAlpha(), c.opacity);
        EXPECT_EQ(button->fetchAlpha(), c.opacity);
        EXPECT_EQ(menu->fetchAlpha(), c.opacity);
        EXPECT_EQ(layer->fetchAlpha(), c.opacity);
    }
}

TEST_F(NodeFacadesTest, CheckHiddenIsTrueWhileTheLayerIsVisible) {
    AISLayer* layer = AISLayer::layerAdd(scene_);
    // The result follows visibility: true means the layer is shown, and applyHidden(true) turns it
    // false. Callers must read it in that sense.
    EXPECT_TRUE(layer->checkHidden());
    layer->applyHidden(true);
    EXPECT_FALSE(layer->isVisible());
    EXPECT_FALSE(layer->checkHidden());
    layer->applyHidden(false);
    EXPECT_TRUE(layer->checkHidden());
}

TEST_F(NodeFacadesTest, MissingSpriteFrameLogsTheAssertionAndGivesNull) {
    EXPECT_EQ(AISImage::imageAddWithSpriteFrameName("cat_blink_9.png"), nullptr);
    // The whole list is compared, so the failed lookup must log this one line and nothing else.
    EXPECT_EQ(logLines(), (std::vector<std::string>{"log\tInvalid spriteFrameName: cat_blink_9.png"}));

    // The lookup goes by the name in the frame cache, so the frame has to be registered there
    // before the second call can succeed.
    engine::Texture2D* sheet = engine::Director::getInstance()->textureCache().addImage("sheet.png");
    engine::SpriteFrame* frame = engine::SpriteFrame::createWithTexture(sheet, engine::Rect(0, 0, 16, 8));
    engine::Director::getInstance()->spriteFrameCache().addSpriteFrame(frame, "cat_blink_1.png");
    AISImage* image = AISImage::imageAddWithSpriteFrameName("cat_blink_1.png");
    ASSERT_NE(image, nullptr);
    // The size comes from the 16 by 8 rectangle of the frame, not from the whole sheet.
    EXPECT_EQ(image->getContentSize(), engine::Size(16, 8));
    EXPECT_EQ(image->getParent(), nullptr);
}

TEST_F(NodeFacadesTest, ImageFormsAttachOnlyWhenGivenAParentAndImageChangeSwapsTheTexture) {
    engine::Node* parent = addRunningNode();
    AISImage* attached = AISImage::imageAdd(parent, "cat_body.png");
    AISImage* loose = AISImage::imageAdd("cat_body.png");
    ASSERT_NE(attached, nullptr);
    ASSERT_NE(loose, nullptr);
    EXPECT_EQ(attached->getParent(), parent);
    // The form without coordinates leaves the image at the origin of its parent.
    EXPECT_EQ(attached->getPosition(), engine::Vec2());
    EXPECT_EQ(loose->getParent(), nullptr);

    loose->imageChange("dog_body.png");
    EXPECT_EQ(loose->imageName(), "dog_body.png");
    // Compared by pointer: the sprite must use the very texture that the cache holds under the new
    // file name.
    EXPECT_EQ(loose->getTexture(),
              engine::Director::getInstance()->textureCache().textureForKey("dog_body.png"));
}

TEST_F(NodeFacadesTest, ButtonImageChangesPicturesAndForwardsEnabled) {
    AISButtonImage* button = AISButtonImage::imageAdd("play.png", "play_on.png", "play_off.png");
    ASSERT_NE(button, nullptr);
    // The third picture is optional; the two-picture form at the end of this test leaves the
    // disabled image null.
    EXPECT_EQ(button->getDisabledImage()->imageName(), "play_off.png");
    button->changeNormalImage("stop.png");
    button->changeSelectedImage("stop_on.png");
    EXPECT_EQ(button->getNormalImage()->imageName(), "stop.png");
    EXPECT_EQ(button->getSelectedImage()->imageName(), "stop_on.png");
    button->applyEnabled(false);
    EXPECT_FALSE(button->checkEnabled());
    // Without a normal picture no button is made, even though the selected one is given.
    EXPECT_EQ(AISButtonImage::imageAdd(nullptr, "play_on.png"), nullptr);
    EXPECT_EQ(AISButtonImage::imageAdd("play.png", "play_on.png")->getDisabledImage(), nullptr);
}

TEST_F(NodeFacadesTest, BtnAddHoldsTheOneItemAndPlacesTheMenuWhenAsked) {
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    AISButtonImage* first = AISButtonImage::imageAdd("a.png", "a.png");
    AISButtonImage* second = AISButtonImage::imageAdd("b.png", "b.png");
    // The argument order selects the form: item first, with coordinates, places the menu at that
    // point, while parent first centres it in the window.
    AISButton* placed = AISButton::btnAdd(first, scene_, 40, 50);
    AISButton* centred = AISButton::btnAdd(scene_, second);
    EXPECT_EQ(placed->getParent(), scene_);
    EXPECT_EQ(placed->getChildren(), (std::vector<engine::Node*>{first}));
    EXPECT_EQ(placed->getPosition(), engine::Vec2(40, 50));
    EXPECT_EQ(centred->getPosition(), engine::Vec2(win.width / 2, win.height / 2));
    EXPECT_EQ(AISButton::btnAdd(nullptr, scene_), nullptr);

    AISButtonImage* third = AISButtonImage::imageAdd("c.png", "c.png");
    // The closing nullptr ends the variable argument list and is not an element. Of the three
    // entries the string is skipped because it is no button, which leaves two children.
    AISArray* items = AISArray::setObjects(AISButtonImage::imageAdd("d.png", "d.png"),
                                           AISString::string("not an item"), third, nullptr);
    AISButton* menu = AISButton::btnAddWithArray(items);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getChildrenCount(), 2u);
    // The array form takes no parent, so attaching the menu is left to the caller.
    EXPECT_EQ(menu->getParent(), nullptr);
}

TEST_F(NodeFacadesTest, LayerAddGivesPlainOrColourLayersOnTheParent) {
    AISLayer* plain = AISLayer::layerAdd(scene_);
    AISLayer* colour = AISLayer::layerAdd(scene_, 10, 20, 30, 40);
    AISLayer* sized = AISLayer::layerAdd(scene_, 1, 2, 3, 4, 100, 60);
    for (AISLayer* layer : {plain, colour, sized}) EXPECT_EQ(layer->getParent(), scene_);
    EXPECT_STREQ(plain->typeName(), "Layer");
    EXPECT_STREQ(colour->typeName(), "LayerColor");
    EXPECT_EQ(colour->getColor4B(), (engine::Color4B{10, 20, 30, 40}));
    EXPECT_EQ(sized->fetchContentSize(), engine::Size(100, 60));
    // Without an explicit size a colour layer fills the window; the last two arguments of the
    // longer form replace that with 100 by 60.
    EXPECT_EQ(colour->fetchContentSize(), engine::Director::getInstance()->getWinSize());

    // The counter is never reset, so it has to stay at 0 after the plain layer and reach 1 after
    // the colour layer, which paints one rectangle.
    engine::CountingRenderer renderer;
    plain->draw(renderer, engine::AffineTransform::identity(), 1);
    EXPECT_EQ(renderer.rects, 0u);
    colour->draw(renderer, engine::AffineTransform::identity(), 1);
    EXPECT_EQ(renderer.rects, 1u);

    // The scene point (35, 50) less the layer's position (30, 40) gives (5, 10) in the layer's own
    // space.
    sized->applyPosition(30, 40);
    EXPECT_EQ(sized->AISconvertToNodeSpace(engine::Vec2(35, 50)), engine::Vec2(5, 10));
}

TEST_F(NodeFacadesTest, SharedSettersReachTheNode) {
    AISImage* image = AISImage::imageAdd(scene_, "cat_body.png", 0, 0);
    AISImage* child = AISImage::imageAdd("eye.png");
    image->applyPosition(3, 4);
    image->applyRotation(45);
    image->applyFlipX(true);
    image->applyTag(7);
    image->applyColor(1, 2, 3);
    image->applyAnchorPoint(0, 1);
    // The last argument is the tag, which is how the child is found again below.
    image->applyChild(child, 5, 9);
    EXPECT_EQ(image->fetchPosition(), engine::Vec2(3, 4));
    EXPECT_FLOAT_EQ(image->fetchRotation(), 45);
    EXPECT_TRUE(image->fetchFlipX());
    // Only the horizontal flip was set, so this guards against one axis changing the other.
    EXPECT_FALSE(image->fetchFlipY());
    EXPECT_EQ(image->fetchTag(), 7);
    EXPECT_EQ(image->fetchColor(), (engine::Color3B{1, 2, 3}));
    EXPECT_EQ(image->fetchAnchorPoint(), engine::Vec2(0, 1));
    EXPECT_EQ(image->getChildByTag(9), child);
    image->applyReorderChild(child, -2);
    EXPECT_EQ(child->getZOrder(), -2);
    image->applyHidden(true);
    EXPECT_FALSE(image->isVisible());
}

}  // namespace
