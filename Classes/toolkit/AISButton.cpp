/*
 * Creates menus from a single item or from an array. The positioned and the swapped-argument
 * btnAdd both go through the two-argument overload, which creates the menu and attaches it. The
 * remaining helpers set up touch handling and test visibility for derived menus.
 */
#include "toolkit/AISButton.h"

#include "toolkit/AISArray.h"

#include <engine/scene/MenuItem.h>

AISButton* AISButton::btnAdd(engine::MenuItem* item, engine::Node* parent, float x, float y) {
    AISButton* menu = btnAdd(item, parent);
    if (menu) menu->setPosition(x, y);
    return menu;
}

AISButton* AISButton::btnAdd(engine::MenuItem* item, engine::Node* parent) {
    if (!item) return nullptr;
    AISButton* menu = engine::createAutoreleased<AISButton>(std::vector<engine::MenuItem*>{item});
    // A null parent is allowed: the menu is returned unattached, and the caller must add or retain
    // it before the autorelease pool lets it go.
    if (menu && parent) parent->addChild(menu);
    return menu;
}

AISButton* AISButton::btnAdd(engine::Node* parent, engine::MenuItem* item) {
    return btnAdd(item, parent);
}

AISButton* AISButton::btnAddWithArray(AISArray* array) {
    return engine::createAutoreleased<AISButton>(menuItemsOf(array));
}

std::vector<engine::MenuItem*> AISButton::menuItemsOf(AISArray* array) {
    std::vector<engine::MenuItem*> items;
    if (!array) return items;
    for (std::size_t i = 0; i < array->fetchObjectCount(); ++i)
        if (auto* item = dynamic_cast<engine::MenuItem*>(array->fetchObject(i))) items.push_back(item);
    return items;
}

void AISButton::registerWithoutSwallowing() {
    setHandlerPriority(0);
    setSwallowsTouches(false);
}

bool AISButton::isShownWithAncestors() const {
    // The walk starts at this menu itself and ends above the root; the first hidden node settles
    // the answer.
    for (const engine::Node* node = this; node; node = node->getParent())
        if (!node->isVisible()) return false;
    return true;
}
