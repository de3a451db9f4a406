#pragma once
// A layer of menu items. It sits at the window centre, so item positions are offsets from there, and
// takes touches as a swallowing targeted handler: a touch that begins on an enabled, visible item
// selects it, moving across items moves the selection, and the item fires when the touch ends on it.

#include <engine/base/NullTerminatedList.h>
#include <engine/base/Ref.h>
#include <engine/scene/Layer.h>

#include <vector>

namespace engine {

class MenuItem;

class Menu : public Layer {
public:
    static constexpr int kHandlerPriority = -128;
    static constexpr float kDefaultPadding = 5;

    static Menu* create();
    // Items up to a terminating nullptr: create(a, b, nullptr).
    template <class... Rest>
    static Menu* create(MenuItem* first, Rest... rest) {
        return createWithArray(detail::upToNull<MenuItem>(first, rest...));
    }
    static Menu* createWithArray(const std::vector<MenuItem*>& items);
    static Menu* createWithItem(MenuItem* item);

    bool init() override;
    bool init(const std::vector<MenuItem*>& items);
    const char* typeName() const override { return "Menu"; }

    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    void setHandlerPriority(int priority) { setTouchPriority(priority); }

    // Stacks the items about the menu's origin, first item on top / leftmost.
    void alignItemsVertically() { alignItemsVerticallyWithPadding(kDefaultPadding); }
    void alignItemsVerticallyWithPadding(float padding);
    void alignItemsHorizontally() { alignItemsHorizontallyWithPadding(kDefaultPadding); }
    void alignItemsHorizontallyWithPadding(float padding);

    // The topmost enabled, visible item whose content rectangle holds the point (world space).
    MenuItem* itemAt(Vec2 worldPoint) const;
    MenuItem* getSelectedItem() const { return selectedItem_.get(); }

    bool touchBegan(Touch* touch) override;
    void touchMoved(Touch* touch) override;
    void touchEnded(Touch* touch) override;
    void touchCancelled(Touch* touch) override;

protected:
    Menu() = default;
    void touchRegistrationDropped() override { reset(); }
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&... args);

private:
    bool isVisibleWithAncestors() const;
    void selectItem(MenuItem* item);
    void reset();

    bool enabled_ = true;
    bool tracking_ = false;
    RefPtr<MenuItem> selectedItem_;
};

}  // namespace engine
