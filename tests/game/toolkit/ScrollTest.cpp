/*
 * Drives a scroll view of three picture buttons through a headless engine and checks its layout,
 * locks, taps, drags, flings and snap-backs. A test builds the view with addScroll, sends touches
 * given in window units and scaled to design units, steps the harness frame by frame, and reads
 * the strip's offset. The probe hangs on the scene beside the scroll view and records which items
 * fired. A frame lasts a sixtieth of a second, so the frame counts stand for animation times.
 */
#include "ToolkitTestSupport.h"
#include "toolkit/AISArray.h"
#include "toolkit/AISButtonImage.h"
#include "toolkit/AISScroll.h"
#include "toolkit/AISScrollingMenu.h"
#include "toolkit/AISToolkitState.h"

#include <engine/scene/Sprite.h>

#include <vector>

namespace {

// Keeps the senders as bare addresses in firing order. They can be compared after an item has
// gone, but not followed.
class HitProbe : public engine::Node {
public:
    void hit(engine::Ref* sender) { hits.push_back(sender); }
    // Takes the whole scroll view (item, strip, scroll) off the scene.
    void hitAndRemoveScroll(engine::Ref* sender) {
        hit(sender);
        static_cast<engine::Node*>(sender)->getParent()->getParent()->removeFromParent();
    }
    std::vector<engine::Ref*> hits;
};

// Design units (768 x 1024) per window unit (320 x 480), across and up.
constexpr float kX = 768.0f / 320, kY = 1024.0f / 480;

// Three 64 x 64 items (the missing picture), 16 apart, the first centred on window (160, 240):
// centres 80 apart, so a row may move from 0 to -160 and a column from 0 to 160.
class ScrollTest : public toolkit_testing::RunningSceneTest {
protected:
    // Direction 1 makes a row and 0 a column. The probe is a child of the scene, not of the scroll
    // view, so its hits can still be read after a call-back has removed the view.
    AISScroll* addScroll(int direction, engine::SEL_MenuHandler onHit = menu_selector(HitProbe::hit)) {
        probe_ = engine::createAutoreleased<HitProbe>();
        scene_->addChild(probe_);
        for (int i = 0; i < 3; ++i)
            items_.push_back(AISButtonImage::imageAdd("item.png", "item.png", probe_, onHit));
        AISArray* array = AISArray::setObjects(items_[0], items_[1], items_[2], nullptr);
        AISScroll* scroll = AISScroll::create(array, 16, engine::Vec2(160, 240), direction);
        scene_->addChild(scroll);
        harness_.step();
        return scroll;
    }

    // Down at window (x, y), then one report per step of (dx, dy) window units, then up there.
    void drag(float x, float y, float dx, float dy, int steps) {
        harness_.touchDown(x * kX, y * kY);
        harness_.step();
        // Counting from 1 puts the first report one whole step away from the touch-down: from x =
        // 160 with dx = -10 the reports are at 150, 140 and 130.
        for (int i = 1; i <= steps; ++i) {
            harness_.touchMove((x + i * dx) * kX, (y + i * dy) * kY);
            harness_.step();
        }
        // No frame is stepped after the lift, so the caller sees the offset as it was at release,
        // and its next step is the first frame of the fling or snap-back.
        harness_.touchUp((x + steps * dx) * kX, (y + steps * dy) * kY);
    }

    HitProbe* probe_ = nullptr;
    std::vector<AISButtonImage*> items_;
};

TEST_F(ScrollTest, ItemsLineUpFromTheOriginAndGetHiddenLocks) {
    AISScroll* scroll = addScroll(1);
    ASSERT_NE(scroll, nullptr);
    EXPECT_EQ(items_[0]->getParent(), scroll->getStrip());
    // Two strides of 64 + 16 from the origin: 160 + 2 * 80 = 320. The same two strides give the
    // lower limit of -160.
    EXPECT_FLOAT_EQ(items_[2]->getPositionX(), 320);
    EXPECT_FLOAT_EQ(scroll->getMinOffset(), -160);
    EXPECT_FLOAT_EQ(scroll->getMaxOffset(), 0);
    for (std::size_t i = 0; i < items_.size(); ++i) {
        engine::Sprite* lock = scroll->lockAt(i);
        ASSERT_NE(lock, nullptr);
        EXPECT_EQ(lock->getParent(), items_[i]);
        EXPECT_EQ(lock->imageName(), "Icon-Small.png");
        EXPECT_FALSE(lock->isVisible());
    }
    EXPECT_EQ(AISScroll::create(nullptr, 0, engine::Vec2(), 1), nullptr);
}

TEST_F(ScrollTest, LocksAreShownByRangeAndHiddenOneByOneOrAll) {
    AISScroll* scroll = addScroll(1);
    const auto shown = [&] {
        std::vector<bool> v;
        for (std::size_t i = 0; i < 3; ++i) v.push_back(scroll->lockAt(i)->isVisible());
        return v;
    };
    scroll->addLock(1, 2);
    EXPECT_EQ(shown(), (std::vector<bool>{false, true, true}));
    scroll->removeLock(2);
    EXPECT_EQ(shown(), (std::vector<bool>{false, true, false}));
    scroll->addLock(-4, 9);  // clipped to the items there are
    EXPECT_EQ(shown(), (std::vector<bool>{true, true, true}));
    // There is no item 7, so this must pass without effect.
    scroll->removeLock(7);
    scroll->removeLocks();
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, false}));
}

TEST_F(ScrollTest, ItemsFireOnlyOnATapOfUnderFifteenUnitsAndStoreIt) {
    addScroll(1);
    struct Case {
        float units;
        bool fires;
    };
    // Even 16 units from the centre the finger is still on the item, which reaches 32 to each
    // side. So it is the distance moved that stops the call, not leaving the item.
    const Case cases[] = {{0, true}, {14, true}, {16, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.units);
        probe_->hits.clear();
        // These are globals shared with the toolkit. The -1 is a marker that still stands if no
        // tap stored a position.
        getposX = getposY = -1;
        // Lifted away from where it went down, without moves, so the strip stays put.
        harness_.touchDown(160 * kX, 240 * kY);
        harness_.step();
        harness_.touchUp((160 + c.units) * kX, 240 * kY);
        harness_.step();
        if (c.fires) {
            EXPECT_EQ(probe_->hits, (std::vector<engine::Ref*>{items_[0]}));
            EXPECT_NEAR(getposX, 160 + c.units, 0.01f);
            EXPECT_NEAR(getposY, 240, 0.01f);
        } else {
            EXPECT_TRUE(probe_->hits.empty());
            EXPECT_FLOAT_EQ(getposX, -1);
        }
    }
}

TEST_F(ScrollTest, AScrollViewRemovedByItsItemsCallBackIsGoneCleanly) {
    AISScroll* scroll = addScroll(1, menu_selector(HitProbe::hitAndRemoveScroll));
    scroll->addLock(0, 2);
    harness_.tap(160 * kX, 240 * kY);
    EXPECT_EQ(probe_->hits, (std::vector<engine::Ref*>{items_[0]}));
    // The same spot is tapped and dragged again, and 20 more frames run, to show that nothing of
    // the removed view still answers. The scroll pointer must not be used after the first tap.
    harness_.tap(160 * kX, 240 * kY);
    drag(160, 240, -10, 0, 3);
    harness_.step(20);
    EXPECT_EQ(probe_->hits.size(), 1u);
}

TEST_F(ScrollTest, StripFollowsTheDragThenFlingsThreeLastStepsInAFifthOfASecond) {
    AISScroll* scroll = addScroll(1);
    drag(160, 240, -10, 0, 3);
    EXPECT_NEAR(scroll->getOffset(), -30, 0.01f);
    harness_.step();
    const float early = scroll->getOffset();
    // One frame into the fling the strip must be under way but not yet there: the drag left it at
    // -30, and three more steps of -10 take it to -60.
    EXPECT_LT(early, -30);
    EXPECT_GT(early, -60);
    harness_.step(11);  // 0.2 s after the release
    EXPECT_NEAR(scroll->getOffset(), -60, 0.01f);
    harness_.step(30);
    EXPECT_NEAR(scroll->getOffset(), -60, 0.01f);
    EXPECT_TRUE(probe_->hits.empty());  // a drag is no tap
}

TEST_F(ScrollTest, PastAnEndTheStripSnapsBackInATenthOfASecond) {
    AISScroll* scroll = addScroll(1);
    drag(160, 240, 10, 0, 3);  // before the first item
    EXPECT_NEAR(scroll->getOffset(), 30, 0.01f);
    harness_.step(6);
    EXPECT_NEAR(scroll->getOffset(), 0, 0.01f);

    // The two steps end at -200, which is 40 beyond the limit of -160. Already out of range at
    // release, the strip goes straight back in 6 frames without a fling first.
    drag(300, 240, -100, 0, 2);  // far past the last item
    EXPECT_NEAR(scroll->getOffset(), -200, 0.01f);
    harness_.step(6);
    EXPECT_NEAR(scroll->getOffset(), -160, 0.01f);
}

TEST_F(ScrollTest, AFlingThatLandsPastTheEndSnapsBackAfterIt) {
    AISScroll* scroll = addScroll(1);
    drag(300, 240, -50, 0, 3);  // -150, then a fling of -150
    // The release at -150 is still inside the range, so the fling runs its full 12 frames to -300,
    // and only then do the 6 frames back to -160 begin.
    harness_.step(12);
    EXPECT_NEAR(scroll->getOffset(), -300, 0.01f);
    harness_.step(6);
    EXPECT_NEAR(scroll->getOffset(), -160, 0.01f);
}

TEST_F(ScrollTest, ColumnsScrollUpwardsWithinTheirRange) {
    AISScroll* scroll = addScroll(0);
    EXPECT_FLOAT_EQ(items_[2]->getPositionY(), 80);
    EXPECT_FLOAT_EQ(scroll->getMaxOffset(), 160);
    // Three steps of 10 upwards give 30, and the fling adds 30 more, hence 60. The 5 units
    // sideways per step must leave the strip's x at 0.
    drag(160, 100, 5, 10, 3);  // sideways movement is ignored
    harness_.step(12);
    EXPECT_NEAR(scroll->getOffset(), 60, 0.01f);
    EXPECT_FLOAT_EQ(scroll->getStrip()->getPositionX(), 0);
}

}  // namespace
