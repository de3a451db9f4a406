/*
 * Provides menus that differ in when an item fires: as the touch begins, as it moves onto an item,
 * or as it ends. AISMoveMenu and AISBeganMenu2 build on AISBeganMenu, whose touchBegan admits one
 * touch, sets tracking_ and activates the item through fire; their overrides call the base handler
 * and add a step of their own. AISMenuPanel changes only the registration and inherits its touch
 * handling.
 */
#include "toolkit/AISTouchMenus.h"

#include "toolkit/AISArray.h"
#include "toolkit/AISToolkitState.h"

#include <engine/input/Touch.h>
#include <engine/scene/MenuItem.h>

// --- AISBeganMenu

AISBeganMenu* AISBeganMenu::createWithItems(const std::vector<engine::MenuItem*>& items) {
    return engine::createAutoreleased<AISBeganMenu>(items);
}

AISBeganMenu* AISBeganMenu::createWithArray(AISArray* array) {
    return createWithItems(menuItemsOf(array));
}

bool AISBeganMenu::init(const std::vector<engine::MenuItem*>& items) {
    if (!AISButton::init(items)) return false;
    registerWithoutSwallowing();
    return true;
}

bool AISBeganMenu::touchBegan(engine::Touch* touch) {
    // One finger at a time.
    if (tracking_ || !isEnabled() || !isShownWithAncestors()) return false;
    engine::MenuItem* item = itemAt(touch->getLocation());
    if (!item) return false;
    // Set before fire: if the call-back drops the registration, touchRegistrationDropped clears
    // the flag, and setting it afterwards would leave the menu refusing touches.
    tracking_ = true;
    fire(item);
    return true;
}

void AISBeganMenu::touchMoved(engine::Touch*) {}

void AISBeganMenu::touchEnded(engine::Touch*) {
    tracking_ = false;
}

void AISBeganMenu::touchCancelled(engine::Touch*) {
    tracking_ = false;
}

void AISBeganMenu::touchRegistrationDropped() {
    AISButton::touchRegistrationDropped();
    // Without this, a touch cut off before its end would block every later one.
    tracking_ = false;
}

void AISBeganMenu::fire(engine::MenuItem* item) {
    engine::RefPtr<AISBeganMenu> self(this);
    engine::RefPtr<engine::MenuItem> keep(item);
    item->activate();
}

// --- AISMoveMenu

AISMoveMenu* AISMoveMenu::createWithItems(const std::vector<engine::MenuItem*>& items) {
    return engine::createAutoreleased<AISMoveMenu>(items);
}

AISMoveMenu* AISMoveMenu::createWithArray(AISArray* array) {
    return createWithItems(menuItemsOf(array));
}

bool AISMoveMenu::touchBegan(engine::Touch* touch) {
    if (!AISBeganMenu::touchBegan(touch)) return false;
    // Records the item under the finger once the begin call-back has run, so that moves within it
    // do not fire it again.
    under_.reset(itemAt(touch->getLocation()));
    return true;
}

void AISMoveMenu::touchMoved(engine::Touch* touch) {
    if (!isTracking()) return;
    engine::MenuItem* item = itemAt(touch->getLocation());
    if (item == under_.get()) return;
    // Updated even while the menu is disabled, so enabling it with the finger resting on an item
    // does not fire that item.
    under_.reset(item);
    if (item && isEnabled()) fire(item);
}

void AISMoveMenu::touchEnded(engine::Touch* touch) {
    AISBeganMenu::touchEnded(touch);
    under_.reset();
}

void AISMoveMenu::touchCancelled(engine::Touch* touch) {
    AISBeganMenu::touchCancelled(touch);
    under_.reset();
}

// --- AISBeganMenu2

AISBeganMenu2* AISBeganMenu2::createWithItems(const std::vector<engine::MenuItem*>& items) {
    return engine::createAutoreleased<AISBeganMenu2>(items);
}

AISBeganMenu2* AISBeganMenu2::createWithArray(AISArray* array) {
    return createWithItems(menuItemsOf(array));
}

void AISBeganMenu2::touchEnded(engine::Touch* touch) {
    // Read first, because the base handler clears the flag.
    const bool tracked = isTracking();
    AISBeganMenu::touchEnded(touch);
    // The limit is strict: a touch that ends 6 across and 8 up from its start is exactly 10 away
    // and does not count.
    if (tracked && touch->getLocation().distance(touch->getStartLocation()) < kTapDistance)
        scroll_item_tapped = 1;
}

// --- AISMenuPanel

AISMenuPanel* AISMenuPanel::createWithItems(const std::vector<engine::MenuItem*>& items) {
    return engine::createAutoreleased<AISMenuPanel>(items);
}

AISMenuPanel* AISMenuPanel::createWithArray(AISArray* array) {
    return createWithItems(menuItemsOf(array));
}

bool AISMenuPanel::init(const std::vector<engine::MenuItem*>& items) {
    if (!AISButton::init(items)) return false;
    registerWithoutSwallowing();
    return true;
}
