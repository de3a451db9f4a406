#pragma once
// Menus that take single touches at priority 0 without swallowing them, so the layers underneath
// see the same touches. AISBeganMenu fires an item as the touch begins on it; AISMoveMenu also
// fires each other item the finger moves onto (leaving and coming back fires again); AISBeganMenu2
// fires at begin and, when the touch ends less than 10 units from where it began, sets
// scroll_item_tapped to 1; AISMenuPanel fires as the touch ends on an item, like a plain menu.

#include "toolkit/AISButton.h"

#include <engine/base/Ref.h>

#include <vector>

class AISArray;

class AISBeganMenu : public AISButton {
public:
    static AISBeganMenu* createWithItems(const std::vector<engine::MenuItem*>& items);
    static AISBeganMenu* createWithArray(AISArray* array);

    bool init(const std::vector<engine::MenuItem*>& items);
    bool touchBegan(engine::Touch* touch) override;
    void touchMoved(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;
    void touchCancelled(engine::Touch* touch) override;

protected:
    AISBeganMenu() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
    void touchRegistrationDropped() override;

    bool isTracking() const { return tracking_; }
    // Activates item; the call-back may remove this menu, so both stay alive through the call.
    void fire(engine::MenuItem* item);

private:
    bool tracking_ = false;
};

class AISMoveMenu : public AISBeganMenu {
public:
    static AISMoveMenu* createWithItems(const std::vector<engine::MenuItem*>& items);
    static AISMoveMenu* createWithArray(AISArray* array);

    bool touchBegan(engine::Touch* touch) override;
    void touchMoved(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;
    void touchCancelled(engine::Touch* touch) override;

protected:
    AISMoveMenu() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    engine::RefPtr<engine::MenuItem> under_;  // the item under the finger, null between items
};

class AISBeganMenu2 : public AISBeganMenu {
public:
    static constexpr float kTapDistance = 10;

    static AISBeganMenu2* createWithItems(const std::vector<engine::MenuItem*>& items);
    static AISBeganMenu2* createWithArray(AISArray* array);

    void touchEnded(engine::Touch* touch) override;

protected:
    AISBeganMenu2() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
};

class AISMenuPanel : public AISButton {
public:
    static AISMenuPanel* createWithItems(const std::vector<engine::MenuItem*>& items);
    static AISMenuPanel* createWithArray(AISArray* array);

    bool init(const std::vector<engine::MenuItem*>& items);

protected:
    AISMenuPanel() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
};
