#pragma once
// The strip of items inside an AISScroll. It takes single touches at priority 0 without swallowing
// them, so the scroll view sees the same touch and drags the strip; an item fires only when the
// touch ends less than 15 units from where it began, and the end point goes to getposX/getposY.

#include "toolkit/AISButton.h"

#include <engine/base/Ref.h>

#include <vector>

class AISScrollingMenu : public AISButton {
public:
    static constexpr float kTapDistance = 15;

    static AISScrollingMenu* createWithItems(const std::vector<engine::MenuItem*>& items);

    // Unlike a plain menu it sits at its parent's origin: the scroll view moves it.
    bool init(const std::vector<engine::MenuItem*>& items);
    const char* typeName() const override { return "AISScrollingMenu"; }

    bool touchBegan(engine::Touch* touch) override;
    void touchMoved(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;
    void touchCancelled(engine::Touch* touch) override;

protected:
    AISScrollingMenu() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
    void touchRegistrationDropped() override;

private:
    void letGo();

    engine::RefPtr<engine::MenuItem> pressed_;  // the item the touch began on
};
