/*
 * A layer of items that follows one touch and activates the item under it when the finger lifts. A
 * touch is accepted only if it starts on an item; moving shifts the highlight, and lifting or
 * cancelling ends the gesture through reset. Between these calls tracking_ and selectedItem_ hold
 * the state, and highlight changes go through selectItem, so the menu has at most one item
 * selected.
 */
#include <engine/base/Director.h>
#include <engine/input/Touch.h>
#include <engine/scene/Menu.h>
#include <engine/scene/MenuItem.h>

namespace engine {

Menu* Menu::create() {
    return createAutoreleased<Menu>();
}

Menu* Menu::createWithArray(const std::vector<MenuItem*>& items) {
    return createAutoreleased<Menu>(items);
}

Menu* Menu::createWithItem(MenuItem* item) {
    // A null item gives an empty menu.
    return createWithArray(item ? std::vector{item} : std::vector<MenuItem*>{});
}

bool Menu::init() {
    return init(std::vector<MenuItem*>{});
}

bool Menu::init(const std::vector<MenuItem*>& items) {
    if (!Layer::init()) return false;
    const Size win = Director::getInstance()->getWinSize();
    // The origin of the menu's space is the window centre.
    setPosition(Vec2(win.width / 2, win.height / 2));
    setTouchMode(TouchMode::OneByOne);
    setTouchPriority(kHandlerPriority);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    for (MenuItem* item : items)
        if (item) addChild(item);
    return true;
}

void Menu::alignItemsVerticallyWithPadding(float padding) {
    // Starts one padding short because there is one gap fewer than children: heights 20 and 30
    // with padding 10 give 60.
    float height = -padding;
    for (Node* child : getChildren()) height += child->getContentSize().height * child->getScaleY() + padding;
    // The top edge of the next item, starting at half the total so the column is centred on 0. In
    // the same example y starts at 30 and the items land at 20 and -15.
    float y = height / 2;
    for (Node* child : getChildren()) {
        const float h = child->getContentSize().height * child->getScaleY();
        child->setPosition(Vec2(0, y - h / 2));
        y -= h + padding;
    }
}

void Menu::alignItemsHorizontallyWithPadding(float padding) {
    float width = -padding;
    for (Node* child : getChildren()) width += child->getContentSize().width * child->getScaleX() + padding;
    // The left edge of the next item: widths 20 and 30 with padding 10 start at -30 and land at
    // -20 and 15. Hidden children take up room too.
    float x = -width / 2;
    for (Node* child : getChildren()) {
        const float w = child->getContentSize().width * child->getScaleX();
        child->setPosition(Vec2(x + w / 2, 0));
        x += w + padding;
    }
}

MenuItem* Menu::itemAt(Vec2 worldPoint) const {
    const auto& children = getChildren();
    // Topmost first: the reverse of the draw order.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(*it);
        // Hidden or disabled items and other nodes are passed over, so an item beneath them can
        // still be hit.
        if (!item || !item->isVisible() || !item->isEnabled()) continue;
        const Size size = item->getContentSize();
        if (Rect(0, 0, size.width, size.height).containsPoint(item->convertToNodeSpace(worldPoint)))
            return item;
    }
    return nullptr;
}

bool Menu::isVisibleWithAncestors() const {
    for (const Node* node = this; node; node = node->getParent())
        if (!node->isVisible()) return false;
    return true;
}

void Menu::selectItem(MenuItem* item) {
    // Moving within one item does not repeat its selected call.
    if (item == selectedItem_.get()) return;
    // The old item is told while selectedItem_ still holds it, since the reset below may drop its
    // last reference.
    if (selectedItem_) selectedItem_->unselected();
    selectedItem_.reset(item);
    if (item) item->selected();
}

void Menu::reset() {
    tracking_ = false;
    selectItem(nullptr);
}

bool Menu::touchBegan(Touch* touch) {
    // One finger at a time.
    if (tracking_ || !enabled_ || !isVisibleWithAncestors()) return false;
    MenuItem* item = itemAt(touch->getLocation());
    if (!item) return false;
    // Until reset clears this, touchBegan refuses further fingers.
    tracking_ = true;
    selectItem(item);
    return true;
}

void Menu::touchMoved(Touch* touch) {
    if (!tracking_) return;
    // Off all items this selects nothing, but tracking goes on, so sliding back onto an item
    // highlights it again.
    selectItem(itemAt(touch->getLocation()));
}

void Menu::touchEnded(Touch* touch) {
    if (!tracking_) return;
    // The item's call-back may remove this menu from the scene.
    RefPtr<Menu> self(this);
    // The item under the lifted finger counts, not the one first touched.
    selectItem(itemAt(touch->getLocation()));
    // Keeps the item alive past reset, which drops the menu's reference. Resetting before activate
    // leaves the menu ready for a new touch whatever the call-back does.
    RefPtr<MenuItem> item = selectedItem_;
    reset();
    // An item removed from the menu meanwhile, or a menu disabled meanwhile, fires nothing.
    if (item && item->getParent() == this && enabled_) item->activate();
}

void Menu::touchCancelled(Touch*) {
    reset();
}

}  // namespace engine
