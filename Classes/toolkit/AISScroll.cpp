/*
 * Drags, flings and snaps a strip of menu items along one axis by moving the strip alone; the
 * items keep the positions they get when the scroll is built. init makes the strip, then layOut
 * places the items and derives the offset limits that touchEnded and snapBack test. The touch
 * handlers share tracking_ and lastStep_. A fling ends in snapBack, and both tag their motion so
 * that the next touch can stop it.
 */
#include "toolkit/AISScroll.h"

#include "toolkit/AISArray.h"
#include "toolkit/AISButton.h"
#include "toolkit/AISScrollingMenu.h"

#include <engine/actions/CallFunc.h>
#include <engine/actions/EaseBack.h>
#include <engine/actions/EaseBounce.h>
#include <engine/actions/MoveActions.h>
#include <engine/actions/Sequence.h>
#include <engine/input/Touch.h>
#include <engine/scene/MenuItem.h>
#include <engine/scene/Sprite.h>

#include <algorithm>

namespace {
constexpr int kLockZ = 100;
}

AISScroll* AISScroll::create(AISArray* items, float padding, engine::Vec2 origin, int direction) {
    return engine::createAutoreleased<AISScroll>(items, padding, origin, direction);
}

bool AISScroll::init(AISArray* items, float padding, engine::Vec2 origin, int direction) {
    if (!Layer::init()) return false;
    std::vector<engine::MenuItem*> menuItems;
    if (items) {
        for (std::size_t i = 0; i < items->fetchObjectCount(); ++i)
            if (auto* item = dynamic_cast<engine::MenuItem*>(items->fetchObject(i)))
                menuItems.push_back(item);
    }
    if (menuItems.empty()) return false;
    // Must be set before layOut, which reads it to choose the axis; a direction other than 1 gives
    // a column.
    horizontal_ = direction == 1;
    strip_ = AISScrollingMenu::createWithItems(menuItems);
    if (!strip_) return false;
    addChild(strip_);
    layOut(menuItems, padding, origin);

    setTouchMode(TouchMode::OneByOne);
    setTouchPriority(0);
    setSwallowsTouches(false);
    setTouchEnabled(true);
    return true;
}

void AISScroll::layOut(const std::vector<engine::MenuItem*>& items, float padding, engine::Vec2 origin) {
    // Centre to centre: half of each neighbour plus the padding between them.
    float distance = 0;
    float previousHalf = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        engine::MenuItem* item = items[i];
        const engine::Size size = item->getContentSize();
        const float half =
            (horizontal_ ? size.width * item->getScaleX() : size.height * item->getScaleY()) / 2;
        // With items 100 and 60 wide and a padding of 10, the second centre lies 50 + 10 + 30 = 90
        // from the first.
        if (i > 0) distance += previousHalf + padding + half;
        previousHalf = half;
        item->setPosition(horizontal_ ? origin + engine::Vec2(distance, 0)
                                      : origin - engine::Vec2(0, distance));

        engine::Sprite* lock = engine::Sprite::create(kLockPicture);
        // The lock is a child of the item, so its place is half the unscaled size, while the
        // spacing above uses the scaled one.
        lock->setPosition(size.width / 2, size.height / 2);
        lock->setVisible(false);
        item->addChild(lock, kLockZ);
        // A lock's index is the item's place among the menu items that init kept, not its place in
        // the source array.
        locks_.push_back(lock);
    }
    // Rows move left to bring later items in, columns move up.
    if (horizontal_) {
        // The other limit stays 0, so the 90 of the example lets a row move from -90 to 0 and a
        // column from 0 to 90.
        minOffset_ = -distance;
    } else {
        maxOffset_ = distance;
    }
}

float AISScroll::getOffset() const {
    return along(strip_->getPosition());
}

void AISScroll::setOffset(float offset) {
    strip_->setPosition(axisVector(offset));
}

void AISScroll::addLock(int from, int to) {
    // addLock(-2, 1) shows locks 0 and 1; a to below the clamped start shows none.
    for (int i = std::max(from, 0); i <= to && i < static_cast<int>(locks_.size()); ++i)
        locks_[static_cast<std::size_t>(i)]->setVisible(true);
}

void AISScroll::removeLock(int index) {
    if (index >= 0 && index < static_cast<int>(locks_.size()))
        locks_[static_cast<std::size_t>(index)]->setVisible(false);
}

void AISScroll::removeLocks() {
    for (engine::Sprite* lock : locks_) lock->setVisible(false);
}

bool AISScroll::touchBegan(engine::Touch*) {
    if (tracking_ || !isVisible()) return false;
    tracking_ = true;
    // Cleared so that a touch without movement does not fling by the step of an earlier drag.
    lastStep_ = 0;
    // The finger catches the strip wherever a fling or snap had taken it.
    strip_->stopActionByTag(kMotionTag);
    return true;
}

void AISScroll::touchMoved(engine::Touch* touch) {
    if (!tracking_) return;
    lastStep_ = along(touch->getDelta());
    // Nothing is clamped while dragging, so the strip can be pulled past a limit until the touch
    // ends.
    setOffset(getOffset() + lastStep_);
}

void AISScroll::touchEnded(engine::Touch*) {
    if (!tracking_) return;
    tracking_ = false;
    const float offset = getOffset();
    // With limits -90 and 0, release at 12 snaps back; release at -40 after a last step of -8
    // flings by -24 towards -64.
    if (offset < minOffset_ || offset > maxOffset_) {
        snapBack();
    } else if (lastStep_ != 0) {
        fling();
    }
}

void AISScroll::touchCancelled(engine::Touch*) {
    if (!tracking_) return;
    tracking_ = false;
    // A cancelled touch never flings; it only brings the strip back if it lies outside the limits.
    snapBack();
}

void AISScroll::fling() {
    engine::ActionInterval* glide =
        engine::MoveBy::create(kFlingDuration, axisVector(kFlingFactor * lastStep_));
    engine::Action* motion = engine::Sequence::create(
        engine::EaseBackOut::create(glide),
        engine::CallFunc::create(this, callfunc_selector(AISScroll::snapBack)), nullptr);
    // The tag is on the whole sequence, so stopping it in touchBegan also drops the pending
    // snapBack call.
    motion->setTag(kMotionTag);
    strip_->runAction(motion);
}

void AISScroll::snapBack() {
    const float offset = getOffset();
    const float end = std::clamp(offset, minOffset_, maxOffset_);
    // Inside the limits clamp returns the very same value, so the exact comparison holds and no
    // motion starts.
    if (end == offset) return;
    engine::Action* motion =
        engine::EaseBounceOut::create(engine::MoveTo::create(kSnapDuration, axisVector(end)));
    motion->setTag(kMotionTag);
    strip_->runAction(motion);
}
