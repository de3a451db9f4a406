/*
 * Tests how menus turn touches into item callbacks: which item is hit, when it counts as selected,
 * when it fires, and what passes on to the layers below. The fixture puts a recording layer in the
 * scene before the menus are added, so its log shows the touches that no menu swallowed. Callbacks
 * append to a shared list, which the tests compare with the expected names in order. Other tests
 * cover alignment, what is let go when a menu is torn down, and the looks of image and label
 * items.
 */
#include "InputTestSupport.h"

#include <engine/scene/Label.h>
#include <engine/scene/Menu.h>
#include <engine/scene/MenuItem.h>
#include <engine/scene/Sprite.h>

namespace engine::testing {
namespace {

using Log = std::vector<std::string>;

// Middle of the 320 x 480 window, where menus sit by default; item positions count from here.
constexpr Vec2 kCentre{160, 240};

// A game layer under the menus: records the touches that reach it.
class MenuTest : public InputTest {
protected:
    void SetUp() override {
        InputTest::SetUp();
        gameLayer = RecordingLayer::create();
        gameLayer->setTouchEnabled(true);
        scene->addChild(gameLayer);
    }

    // A 40 x 40 item (anchor at its centre) that logs "fired NAME" and its selection changes.
    MenuItem* button(const std::string& name, Vec2 position) {
        MenuItem* item = MenuItem::create([this, name](Ref*) { fired.push_back(name); });
        item->setContentSize(Size(40, 40));
        item->setPosition(position);
        return item;
    }
    // The returned pointer holds no reference: the node the menu is added to keeps it alive.
    Menu* menuWith(std::vector<MenuItem*> items, Node* parent = nullptr) {
        Menu* menu = Menu::createWithArray(items);
        (parent ? parent : scene)->addChild(menu);
        return menu;
    }

    RecordingLayer* gameLayer = nullptr;
    Log fired;
};

TEST_F(MenuTest, ItemPositionsAreOffsetsFromTheWindowCentre) {
    menuWith({button("centre", Vec2(0, 0)), button("corner", Vec2(-140, -220))});
    // The 40 x 40 centre item spans 140 to 180 by 220 to 260. (179, 221) is just inside it and
    // (181, 240) just outside; the corner item is centred on (160 - 140, 240 - 220) = (20, 20).
    tap(kCentre + Vec2(19, -19));
    tap(Vec2(20, 20));
    tap(kCentre + Vec2(21, 0));  // just outside the centre button
    EXPECT_EQ(fired, (Log{"centre", "corner"}));
}

TEST_F(MenuTest, ItemFiresOnlyWhenTheTouchEndsOnIt) {
    MenuItem* item = button("a", Vec2(0, 0));
    menuWith({item});

    down(kCentre);
    EXPECT_TRUE(item->isSelected());
    move(kCentre + Vec2(100, 0));
    EXPECT_FALSE(item->isSelected()) << "the finger left the item";
    up(kCentre + Vec2(100, 0));
    EXPECT_TRUE(fired.empty());

    down(kCentre);
    move(kCentre + Vec2(100, 0));
    // Coming back selects the item again, so leaving it for a while does not cost the click.
    move(kCentre + Vec2(5, 5));
    up(kCentre + Vec2(5, 5));
    EXPECT_EQ(fired, (Log{"a"}));
    EXPECT_FALSE(item->isSelected());
    // Every touch that began on the item was the menu's alone.
    EXPECT_TRUE(gameLayer->log.empty());
}

TEST_F(MenuTest, MovingAcrossItemsMovesTheSelection) {
    MenuItem* left = button("left", Vec2(-30, 0));
    MenuItem* right = button("right", Vec2(30, 0));
    menuWith({left, right});

    down(kCentre + Vec2(-30, 0));
    EXPECT_TRUE(left->isSelected());
    // The selection follows the finger, not the item it began on: at x 190 it is over right, which
    // spans 170 to 210.
    move(kCentre + Vec2(30, 0));
    EXPECT_FALSE(left->isSelected());
    EXPECT_TRUE(right->isSelected());
    up(kCentre + Vec2(30, 0));
    EXPECT_EQ(fired, (Log{"right"}));
}

TEST_F(MenuTest, NothingIsClaimedWithoutAnEnabledVisibleItemUnderTheFinger) {
    struct Case {
        const char* name;
        std::function<void(Node* parent, Menu* menu, MenuItem* item)> spoil;
    };
    const Case cases[] = {
        {"touch beside the item", [](Node*, Menu*, MenuItem* item) { item->setPosition(Vec2(100, 100)); }},
        {"disabled item", [](Node*, Menu*, MenuItem* item) { item->setEnabled(false); }},
        {"invisible item", [](Node*, Menu*, MenuItem* item) { item->setVisible(false); }},
        {"disabled menu", [](Node*, Menu* menu, MenuItem*) { menu->setEnabled(false); }},
        {"invisible menu", [](Node*, Menu* menu, MenuItem*) { menu->setVisible(false); }},
        {"invisible parent", [](Node* parent, Menu*, MenuItem*) { parent->setVisible(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node* parent = Node::create();
        scene->addChild(parent);
        MenuItem* item = button(c.name, Vec2(0, 0));
        Menu* menu = menuWith({item}, parent);
        c.spoil(parent, menu, item);
        gameLayer->log.clear();

        tap(kCentre);
        EXPECT_FALSE(item->isSelected());
        EXPECT_TRUE(fired.empty());
        // Unclaimed, the touch goes on to the layers.
        EXPECT_EQ(gameLayer->log, (Log{"began 0", "ended 0"}));
        // Takes this case's menu out with its parent, so the next case is tried against its own
        // menu alone.
        parent->removeFromParent();
    }
}

TEST_F(MenuTest, HitTestFollowsTheItemsScaleAndRotation) {
    MenuItem* scaled = button("scaled", Vec2(-80, 0));
    scaled->setScale(2);  // 80 x 80 about its centre
    MenuItem* turned = button("turned", Vec2(80, 0));
    turned->setContentSize(Size(100, 20));
    turned->setRotation(90);  // stands 20 wide, 100 tall
    menuWith({scaled, turned});

    // 38 is within the scaled half size of 40 but outside the unscaled 20, so only a hit test that
    // applies the scale finds the item.
    tap(kCentre + Vec2(-80 + 38, 38));
    // Turned by 90 degrees, the item reaches 50 up and down but only 10 to each side: 45 up hits,
    // 45 to the side misses.
    tap(kCentre + Vec2(80, 45));
    tap(kCentre + Vec2(80 + 45, 0));  // inside the unrotated box only
    EXPECT_EQ(fired, (Log{"scaled", "turned"}));
}

TEST_F(MenuTest, TopmostItemWinsWhereItemsOverlap) {
    MenuItem* under = button("under", Vec2(0, 0));
    MenuItem* over = button("over", Vec2(10, 0));
    Menu* menu = menuWith({over, under});
    // The item over was added first, so its higher z order is what puts it on top. The tap at 5 is
    // inside both: over spans -10 to 30 and under -20 to 20.
    menu->reorderChild(over, 5);
    tap(kCentre + Vec2(5, 0));
    EXPECT_EQ(fired, (Log{"over"}));
}

TEST_F(MenuTest, MenuRegisteredLaterGetsFirstPickAtTheSamePriority) {
    // A popup: a full-window background item, then the popup's own button above it.
    MenuItem* background = button("background", Vec2(0, 0));
    background->setContentSize(Size(320, 480));
    menuWith({background});
    // Registered after the background's menu, so it is asked first. A touch off its button goes
    // unclaimed and falls to the background.
    menuWith({button("close", Vec2(100, 100))});

    tap(kCentre + Vec2(100, 100));
    tap(Vec2(10, 10));
    EXPECT_EQ(fired, (Log{"close", "background"}));
    EXPECT_TRUE(gameLayer->log.empty()) << "the background swallows what the popup leaves";
}

TEST_F(MenuTest, CancelledTouchUnselectsWithoutFiring) {
    MenuItem* item = button("a", Vec2(0, 0));
    menuWith({item});
    down(kCentre);
    touches().touchesCancelled({{0, kCentre}});
    EXPECT_FALSE(item->isSelected());
    tap(kCentre);  // the menu is free for the next touch
    EXPECT_EQ(fired, (Log{"a"}));
}

TEST_F(MenuTest, TouchesSwitchedOffMidTouchLeaveTheMenuReadyForTheNextOne) {
    MenuItem* item = button("a", Vec2(0, 0));
    Menu* menu = menuWith({item});
    down(kCentre);
    // No end will reach the menu for this touch, so switching off has to unselect the item and
    // forget the touch, or the menu would stay caught up in it.
    menu->setTouchEnabled(false);
    EXPECT_FALSE(item->isSelected());
    up(kCentre);
    EXPECT_TRUE(fired.empty());

    menu->setTouchEnabled(true);
    tap(kCentre);
    EXPECT_EQ(fired, (Log{"a"}));
}

TEST_F(MenuTest, CallbackMayRemoveItsOwnMenu) {
    Menu* menu = nullptr;
    MenuItem* item = MenuItem::create([&](Ref* sender) {
        // Compared before the removal, which gives up the scene's hold on both menu and item.
        fired.push_back(sender == menu->getChildren().front() ? "sender is the item" : "wrong sender");
        menu->removeFromParent();
    });
    item->setContentSize(Size(40, 40));
    menu = menuWith({item});
    // Leaves the scene as the menu's only owner, so that the removal in the callback gives up the
    // last lasting reference.
    AutoreleasePool::current().drain();

    tap(kCentre);  // ASan reports any use of the freed menu or item
    EXPECT_EQ(fired, (Log{"sender is the item"}));
    EXPECT_EQ(touches().targetedHandlerCount(), 0u);
}

class Target : public Ref {
public:
    void pressed(Ref* sender) { senders.push_back(sender); }
    std::vector<Ref*> senders;
};

TEST_F(MenuTest, TargetAndSelectorGetTheItemAsSenderAndTheTargetIsHeldUntilCleanup) {
    RefPtr<Target> target(new Target);
    // new starts the count at 1 and RefPtr adds its own, so this gives up the first.
    target->release();  // RefPtr holds the only reference
    MenuItem* item = MenuItem::create(target.get(), menu_selector(Target::pressed));
    item->setContentSize(Size(40, 40));
    menuWith({item});
    EXPECT_EQ(target->referenceCount(), 2u);

    tap(kCentre);
    EXPECT_EQ(target->senders, (std::vector<Ref*>{item}));
    item->setEnabled(false);
    // Called directly, so the enabled check has to be in activate itself and not just in the
    // menu's hit test.
    item->activate();
    EXPECT_EQ(target->senders.size(), 1u) << "a disabled item does not fire";

    director->replaceScene(Scene::create());
    director->tick(kFrame);
    EXPECT_EQ(target->referenceCount(), 1u) << "the torn-down scene let go of the target";
}

TEST_F(MenuTest, AlignmentCentresTheItemsAboutTheMenuOrigin) {
    MenuItem* a = button("a", Vec2(50, 50));
    MenuItem* b = button("b", Vec2(50, 50));
    b->setScale(2);  // 80 high
    Menu* menu = menuWith({a, b});

    menu->alignItemsVerticallyWithPadding(10);  // 40 + 10 + 80 = 130 high
    // The stack runs from 65 down to -65. Item a takes 40, so its centre is 65 - 20 = 45; after
    // the gap of 10, b starts at 15 and its centre is 15 - 40 = -25.
    EXPECT_EQ(a->getPosition(), Vec2(0, 45));
    EXPECT_EQ(b->getPosition(), Vec2(0, -25));
    menu->alignItemsHorizontally();  // 40 + 5 + 80 = 125 wide
    // The default padding is 5. From -62.5, a is centred at -62.5 + 20 = -42.5, and b, scaled to
    // 80, at -62.5 + 40 + 5 + 40 = 22.5. The other axis is reset to 0.
    EXPECT_EQ(a->getPosition(), Vec2(-42.5f, 0));
    EXPECT_EQ(b->getPosition(), Vec2(22.5f, 0));
}

TEST_F(MenuTest, MenuDefaults) {
    Menu* menu = Menu::create(button("a", {}), button("b", {}), nullptr);
    EXPECT_EQ(menu->getChildrenCount(), 2u);
    EXPECT_EQ(menu->getPosition(), kCentre);
    EXPECT_EQ(menu->getContentSize(), Size(320, 480));
    EXPECT_TRUE(menu->isTouchEnabled());
    EXPECT_EQ(menu->getTouchPriority(), Menu::kHandlerPriority);
    EXPECT_STREQ(menu->typeName(), "Menu");
    EXPECT_EQ(Menu::createWithItem(button("c", {}))->getChildrenCount(), 1u);
}

TEST_F(MenuTest, ImageItemShowsThePictureOfItsState) {
    // No asset folder: each picture is the 64 x 64 missing texture, which is enough to tell them apart.
    MenuItemImage* item = MenuItemImage::create("normal.png", "selected.png", "disabled.png");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->getContentSize(), Size(64, 64));
    EXPECT_EQ(item->imageName(), "normal.png");
    EXPECT_STREQ(item->typeName(), "MenuItemImage");
    const auto shown = [item] {
        // The names are joined, so two pictures visible at once would show up as a longer string.
        // The item must have all three pictures, since each pointer is followed.
        std::string names;
        for (Sprite* image : {item->getNormalImage(), item->getSelectedImage(), item->getDisabledImage()})
            if (image->isVisible()) names += image->imageName();
        return names;
    };
    EXPECT_EQ(shown(), "normal.png");
    item->selected();
    EXPECT_EQ(shown(), "selected.png");
    item->unselected();
    item->setEnabled(false);
    EXPECT_EQ(shown(), "disabled.png");

    // Without a disabled picture a disabled item keeps its normal one.
    MenuItemImage* plain = MenuItemImage::create("normal.png", "selected.png", "");
    EXPECT_EQ(plain->getDisabledImage(), nullptr);
    plain->setEnabled(false);
    EXPECT_TRUE(plain->getNormalImage()->isVisible());
    EXPECT_FALSE(plain->getSelectedImage()->isVisible());

    // Replacing a picture replaces the child.
    plain->setNormalImage(Sprite::create("other.png"));
    EXPECT_EQ(plain->imageName(), "other.png");
    // Normal and selected; the old normal picture would make it three.
    EXPECT_EQ(plain->getChildrenCount(), 2u);
}

TEST_F(MenuTest, LabelItemGreysWhileDisabledAndRestoresItsColour) {
    Label* label = Label::create("Send", "Verdana", 35);
    ASSERT_NE(label, nullptr);
    MenuItemLabel* item = MenuItemLabel::create(label, [this](Ref*) { fired.push_back("send"); });
    EXPECT_EQ(item->text(), "Send");
    EXPECT_EQ(item->getContentSize(), label->getContentSize());
    item->setColor(Color3B{255, 0, 0});
    item->setEnabled(false);
    EXPECT_EQ(label->getColor(), MenuItemLabel::kDefaultDisabledColor);
    item->setColor(Color3B{0, 0, 255});  // waits until enabled
    EXPECT_EQ(label->getColor(), MenuItemLabel::kDefaultDisabledColor);
    item->setEnabled(true);
    // Blue, the last colour set while disabled, and not the red from before.
    EXPECT_EQ(label->getColor(), (Color3B{0, 0, 255}));
    item->activate();
    EXPECT_EQ(fired, (Log{"send"}));
}

}  // namespace
}  // namespace engine::testing
