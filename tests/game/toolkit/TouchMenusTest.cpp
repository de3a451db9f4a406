/*
 * Sends touches to the four touch menus and checks when their items fire and whether the touch
 * still reaches a layer behind them. Each menu holds a left and a right item whose call-backs go
 * to a shared probe, while a recorder layer counts the touches that get through. The kinds differ
 * in timing: some fire at touch begin, one also as the finger moves onto an item, and the panel at
 * touch end.
 */
#include "ToolkitTestSupport.h"
#include "toolkit/AISButtonImage.h"
#include "toolkit/AISToolkitState.h"
#include "toolkit/AISTouchMenus.h"

#include <engine/input/Touch.h>
#include <engine/scene/Layer.h>

#include <vector>

namespace {

// Sees every touch it is offered, after the menus (priority 10).
class TouchRecorder : public engine::Layer {
public:
    bool init() override {
        if (!Layer::init()) return false;
        setTouchMode(TouchMode::OneByOne);
        setTouchPriority(10);
        setTouchEnabled(true);
        return true;
    }
    bool touchBegan(engine::Touch*) override {
        ++began;
        // Claims the touch, so that its end is reported here as well.
        return true;
    }
    void touchEnded(engine::Touch*) override { ++ended; }

    int began = 0;
    int ended = 0;
};

class HitProbe : public engine::Node {
public:
    void hit(engine::Ref* sender) { hits.push_back(sender); }
    // Takes the menu of the item that fired off the scene; nothing else holds the menu.
    void hitAndRemoveMenu(engine::Ref* sender) {
        // Recorded first, while the sender is sure to be alive, since removing the menu may
        // destroy its items.
        hit(sender);
        static_cast<engine::Node*>(sender)->getParent()->removeFromParent();
    }
    std::vector<engine::Ref*> hits;
};

// Items show the 64 x 64 missing picture; menus sit at the window centre (160, 240) of 320 x 480.
// Design space is 768 x 1024, so one window unit is 2.4 design units across.
constexpr float kDesignPerUnit = 768.0f / 320;
// From window to design units: 80 * 2.4 = 192 and 240 * 2.4 = 576 across, and 240 * 1024 / 480 =
// 512 up.
constexpr float kLeftX = 192, kRightX = 576, kMidY = 512;  // window x 80 and 240, y 240

class TouchMenusTest : public toolkit_testing::RunningSceneTest {
protected:
    void SetUp() override {
        RunningSceneTest::SetUp();
        recorder_ = engine::createAutoreleased<TouchRecorder>();
        scene_->addChild(recorder_);
        probe_ = engine::createAutoreleased<HitProbe>();
        scene_->addChild(probe_);
        // This is a global, so a value left by an earlier test would otherwise carry over.
        scroll_item_tapped = 0;
    }

    // Fresh items each time: removing a menu cleans its items up.
    template <class Menu>
    Menu* addMenu(engine::SEL_MenuHandler onHit = menu_selector(HitProbe::hit)) {
        // Both pointers are replaced with every new menu. Once a menu has been removed, they are
        // not to be followed until the next call of addMenu.
        left_ = AISButtonImage::imageAdd("left.png", "left.png", probe_, onHit);
        right_ = AISButtonImage::imageAdd("right.png", "right.png", probe_, onHit);
        left_->setPosition(-80, 0);
        right_->setPosition(80, 0);
        Menu* menu = Menu::createWithItems({left_, right_});
        scene_->addChild(menu);
        harness_.step();
        return menu;
    }

    TouchRecorder* recorder_ = nullptr;
    HitProbe* probe_ = nullptr;
    AISButtonImage* left_ = nullptr;
    AISButtonImage* right_ = nullptr;
};

TEST_F(TouchMenusTest, BeganMenusFireAtTouchBeginAndLetTheTouchThrough) {
    for (int kind = 0; kind < 3; ++kind) {
        SCOPED_TRACE(kind);
        // The three menus have different types, so each is cast to Node to give the expression a
        // single type.
        engine::Node* menu = kind == 0   ? static_cast<engine::Node*>(addMenu<AISBeganMenu>())
                             : kind == 1 ? static_cast<engine::Node*>(addMenu<AISMoveMenu>())
                                         : static_cast<engine::Node*>(addMenu<AISBeganMenu2>());
        probe_->hits.clear();
        // The recorder serves all three rounds, so its counts have to start again for each kind.
        recorder_->began = recorder_->ended = 0;

        harness_.touchDown(kLeftX, kMidY);
        harness_.step();
        EXPECT_EQ(probe_->hits, (std::vector<engine::Ref*>{left_}));
        EXPECT_EQ(recorder_->began, 1);
        harness_.touchUp(kLeftX, kMidY);
        harness_.step();
        EXPECT_EQ(probe_->hits.size(), 1u);  // nothing more at the end
        EXPECT_EQ(recorder_->ended, 1);

        // Away from the items nothing fires, and the layer below still gets the touch.
        harness_.tap(384, 100);
        EXPECT_EQ(probe_->hits.size(), 1u);
        EXPECT_EQ(recorder_->began, 2);
        // Takes this menu away so that the next round's items do not lie on top of it and fire
        // together with it.
        menu->removeFromParent();
        harness_.step();
    }
}

TEST_F(TouchMenusTest, MenuPanelFiresAtTouchEndOnTheItemUnderTheFinger) {
    addMenu<AISMenuPanel>();
    harness_.touchDown(kLeftX, kMidY);
    harness_.step();
    EXPECT_TRUE(probe_->hits.empty());
    // The recorder gets the touch at its begin, even though the finger is on an item that may fire
    // later.
    EXPECT_EQ(recorder_->began, 1);
    harness_.touchMove(kRightX, kMidY);
    harness_.step();
    harness_.touchUp(kRightX, kMidY);
    harness_.step();
    // The finger went down on the left item and came up on the right one. Only the right one
    // fires, so the place of the lift decides.
    EXPECT_EQ(probe_->hits, (std::vector<engine::Ref*>{right_}));
    EXPECT_EQ(recorder_->ended, 1);
}

TEST_F(TouchMenusTest, MoveMenuFiresEachItemTheFingerMovesOnto) {
    addMenu<AISMoveMenu>();
    harness_.touchDown(kLeftX, kMidY);
    harness_.step();
    harness_.touchMove(kLeftX + 10, kMidY);  // still on the same item
    harness_.step();
    harness_.touchMove(kRightX, kMidY);
    harness_.step();
    harness_.touchMove(384, kMidY);  // between the items
    harness_.step();
    harness_.touchMove(kLeftX, kMidY);
    harness_.step();
    harness_.touchUp(kLeftX, kMidY);
    harness_.step();
    // The left item fires at the touch-down, the right one on arrival, and the left one again on
    // return. The small move of 10, the gap between the items and the lift add nothing.
    EXPECT_EQ(probe_->hits, (std::vector<engine::Ref*>{left_, right_, left_}));
}

TEST_F(TouchMenusTest, BeganMenu2MarksATapOfUnderTenUnits) {
    addMenu<AISBeganMenu2>();
    struct Case {
        float moveUnits;
        int tapped;
    };
    // At 30 units the finger is at window x = 110, still on the left item, which reaches to 112.
    // So the distance rules out the tap, not the item's edge.
    const Case cases[] = {{0, 1}, {9, 1}, {11, 0}, {30, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.moveUnits);
        scroll_item_tapped = 0;
        harness_.touchDown(kLeftX, kMidY);
        harness_.step();
        // Lifted at the new place without a move report, so the menu has to compare the end point
        // with the start.
        harness_.touchUp(kLeftX + c.moveUnits * kDesignPerUnit, kMidY);
        harness_.step();
        EXPECT_EQ(scroll_item_tapped, c.tapped);
    }
    // A touch that began off the items is not a tap on one.
    scroll_item_tapped = 0;
    harness_.tap(384, 100);
    EXPECT_EQ(scroll_item_tapped, 0);
}

TEST_F(TouchMenusTest, AMenuRemovedByItsOwnCallBackFiresOnceAndIsGone) {
    const engine::SEL_MenuHandler removing = menu_selector(HitProbe::hitAndRemoveMenu);
    for (int kind = 0; kind < 4; ++kind) {
        SCOPED_TRACE(kind);
        if (kind == 0) addMenu<AISBeganMenu>(removing);
        if (kind == 1) addMenu<AISMoveMenu>(removing);
        if (kind == 2) addMenu<AISBeganMenu2>(removing);
        if (kind == 3) addMenu<AISMenuPanel>(removing);
        probe_->hits.clear();
        harness_.touchDown(kLeftX, kMidY);
        harness_.step();
        // Three kinds have fired on the left item by now and lost their menu. The move menu would
        // fire again on the right item if it still got touches. The panel has not fired yet and
        // does so at the lift below.
        harness_.touchMove(kRightX, kMidY);
        harness_.step();
        harness_.touchUp(kRightX, kMidY);
        harness_.step();
        EXPECT_EQ(probe_->hits.size(), 1u);
        // The left item's place is tapped once more. No menu is left there, so the count stays at
        // 1.
        harness_.tap(kLeftX, kMidY);
        EXPECT_EQ(probe_->hits.size(), 1u) << "the menu has left the scene";
    }
}

}  // namespace
