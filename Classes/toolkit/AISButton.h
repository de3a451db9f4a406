#pragma once
// The game's menu: a menu of buttons, usually one, created, placed and attached in one call.

#include "toolkit/AISNodeOperations.h"

#include <engine/scene/Menu.h>

#include <vector>

class AISArray;

class AISButton : public AISNodeOperations<engine::Menu> {
public:
    // A menu holding item, at (x, y), added to parent. Null when item is null.
    static AISButton* btnAdd(engine::MenuItem* item, engine::Node* parent, float x, float y);
    // The same, left at the window centre where every menu starts.
    static AISButton* btnAdd(engine::MenuItem* item, engine::Node* parent);
    static AISButton* btnAdd(engine::Node* parent, engine::MenuItem* item);
    // A menu of the array's menu items (other objects are skipped); not attached.
    static AISButton* btnAddWithArray(AISArray* array);

    void applyEnabled(bool enabled) { setEnabled(enabled); }
    bool checkEnabled() const { return isEnabled(); }

protected:
    AISButton() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

    // For the touch menus: single touches at priority 0, left for others to see as well.
    void registerWithoutSwallowing();
    // Whether this menu and every ancestor are visible: hidden menus take no touches.
    bool isShownWithAncestors() const;
    // The menu items of array, in order.
    static std::vector<engine::MenuItem*> menuItemsOf(AISArray* array);
};
