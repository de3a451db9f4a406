/*
 * Fires an item only when a touch that began on it ends close by. touchBegan stores the item in
 * pressed_, touchEnded tells a tap from a drag, and ending, cancelling or losing the registration
 * all go through letGo to unselect the item.
 */
#include "toolkit/AISScrollingMenu.h"

#include "toolkit/AISToolkitState.h"

#include <engine/input/Touch.h>
#include <engine/scene/MenuItem.h>

AISScrollingMenu* AISScrollingMenu::createWithItems(const std::vector<engine::MenuItem*>& items) {
    return engine::createAutoreleased<AISScrollingMenu>(items);
}

bool AISScrollingMenu::init(const std::vector<engine::MenuItem*>& items) {
    if (!AISButton::init(items)) return false;
    setPosition(0, 0);
    registerWithoutSwallowing();
    return true;
}

bool AISScrollingMenu::touchBegan(engine::Touch* touch) {
    if (pressed_ || !isEnabled() || !isShownWithAncestors()) return false;
    engine::MenuItem* item = itemAt(touch->getLocation());
    if (!item) return false;
    pressed_.reset(item);
    item->selected();
    return true;
}

void AISScrollingMenu::touchMoved(engine::Touch*) {}

void AISScrollingMenu::touchEnded(engine::Touch* touch) {
    if (!pressed_) return;
    engine::RefPtr<AISScrollingMenu> self(this);
    // Copied before letGo clears pressed_; with self it keeps item and menu alive through
    // activate.
    engine::RefPtr<engine::MenuItem> item = pressed_;
    letGo();
    const engine::Vec2 end = touch->getLocation();
    // A longer way is a drag of the strip, not a tap.
    if (end.distance(touch->getStartLocation()) >= kTapDistance) return;
    // Stored before activate, so the item's call-back can already read the end point.
    getposX = end.x;
    getposY = end.y;
    // The item may have left this menu while the finger was down.
    if (item->getParent() == this && isEnabled()) item->activate();
}

void AISScrollingMenu::touchCancelled(engine::Touch*) {
    letGo();
}

void AISScrollingMenu::touchRegistrationDropped() {
    AISButton::touchRegistrationDropped();
    letGo();
}

void AISScrollingMenu::letGo() {
    if (pressed_) pressed_->unselected();
    pressed_.reset();
}
