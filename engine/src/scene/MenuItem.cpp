/*
 * Menu entries: nodes that hold an action and run it from activate(), with variants that show
 * themselves through sprites or through a label node. The action is either a callback or a
 * retained target with a member selector. The variants add their pictures or label as children, so
 * the tree owns those nodes and the raw pointers kept here are only shortcuts to them. Selecting,
 * disabling or colouring an item changes the base state and the look of these children together.
 * Each init runs the base part first and then fails if the normal picture or the label is null.
 */
#include <engine/scene/MenuItem.h>
#include <engine/scene/Sprite.h>

namespace engine {

// --- MenuItem

MenuItem* MenuItem::create() {
    return createAutoreleased<MenuItem>();
}

MenuItem* MenuItem::create(Ref* target, SEL_MenuHandler selector) {
    return createAutoreleased<MenuItem>(target, selector);
}

MenuItem* MenuItem::create(Callback callback) {
    return createAutoreleased<MenuItem>(std::move(callback));
}

bool MenuItem::init() {
    return init(nullptr, nullptr);
}

bool MenuItem::init(Ref* target, SEL_MenuHandler selector) {
    if (!Node::init()) return false;
    // With the anchor in the centre, the position names the middle of the item, which is why
    // rect() has to subtract the anchor offset.
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setTarget(target, selector);
    return true;
}

bool MenuItem::init(Callback callback) {
    if (!init(nullptr, nullptr)) return false;
    callback_ = std::move(callback);
    return true;
}

void MenuItem::setTarget(Ref* target, SEL_MenuHandler selector) {
    // The item keeps a reference to the target until cleanup() or the next setTarget(). callback_
    // is left alone and still takes precedence in activate().
    target_.reset(target);
    selector_ = selector;
}

void MenuItem::setCallback(Callback callback) {
    callback_ = std::move(callback);
}

void MenuItem::activate() {
    if (!enabled_) return;
    // The call-back may remove this item (and with it the target's last reference) mid-call.
    RefPtr<MenuItem> self(this);
    if (callback_) {
        // A copy is called because the call-back may itself use setCallback(), which would destroy
        // the function object while it runs.
        Callback callback = callback_;
        callback(this);
    } else if (target_ && selector_) {
        // Holds the target for the length of the call: if the handler removes this item, cleanup()
        // empties target_, which could free the object whose method is running.
        RefPtr<Ref> target = target_;
        (target.get()->*selector_)(this);
    }
}

// The untransformed area in the parent's space; scale and rotation are not applied, unlike in
// boundingBox(). A 100 by 40 item at (200, 100) with a centred anchor has the anchor offset (50,
// 20) and gives a rectangle from (150, 80).
Rect MenuItem::rect() const {
    const Size size = getContentSize();
    const Vec2 anchor = getAnchorPointInPoints();
    const Vec2 position = getPosition();
    return Rect(position.x - anchor.x, position.y - anchor.y, size.width, size.height);
}

void MenuItem::cleanup() {
    // A target that also owns this item, directly or through its parents, would otherwise keep
    // both alive in a cycle. After this an item without a callback does nothing in activate()
    // until setTarget() is called again.
    target_.reset();
    Node::cleanup();
}

// --- MenuItemSprite

MenuItemSprite* MenuItemSprite::create(Sprite* normal, Sprite* selected, Sprite* disabled) {
    // The two nulls pick the target and selector form of init, leaving the item without an action
    // until one is set.
    return createAutoreleased<MenuItemSprite>(normal, selected, disabled, nullptr, nullptr);
}

MenuItemSprite* MenuItemSprite::create(Sprite* normal, Sprite* selected, Ref* target,
                                       SEL_MenuHandler selector) {
    return createAutoreleased<MenuItemSprite>(normal, selected, nullptr, target, selector);
}

MenuItemSprite* MenuItemSprite::create(Sprite* normal, Sprite* selected, Sprite* disabled, Ref* target,
                                       SEL_MenuHandler selector) {
    return createAutoreleased<MenuItemSprite>(normal, selected, disabled, target, selector);
}

MenuItemSprite* MenuItemSprite::create(Sprite* normal, Sprite* selected, Sprite* disabled,
                                       Callback callback) {
    return createAutoreleased<MenuItemSprite>(normal, selected, disabled, std::move(callback));
}

bool MenuItemSprite::init(Sprite* normal, Sprite* selected, Sprite* disabled, Ref* target,
                          SEL_MenuHandler selector) {
    // The && keeps initImages() from adding children to an item whose base part failed.
    return MenuItem::init(target, selector) && initImages(normal, selected, disabled);
}

bool MenuItemSprite::init(Sprite* normal, Sprite* selected, Sprite* disabled, Callback callback) {
    return MenuItem::init(std::move(callback)) && initImages(normal, selected, disabled);
}

bool MenuItemSprite::initImages(Sprite* normal, Sprite* selected, Sprite* disabled) {
    // Only the normal picture is required: it gives the item its size and stands in for the other
    // two when they are null.
    if (!normal) return false;
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
    // Node::visit() hands a node's own opacity to its children only with this flag on; without it,
    // fading the item would not change its pictures.
    setCascadeOpacityEnabled(true);
    return true;
}

std::string MenuItemSprite::imageName() const {
    return normalImage_ ? normalImage_->imageName() : std::string();
}

// slot is one of the three picture members, passed by reference so that it can be reassigned here.
// It owns nothing: the child list holds the reference. The new picture must not have a parent yet,
// because addChild() ignores one that does.
void MenuItemSprite::replaceImage(Sprite*& slot, Sprite* image, int zOrder) {
    // Setting the same picture again has to stop here, or the code below would remove it as the
    // old one and leave slot pointing to a released sprite.
    if (image == slot) return;
    if (image) {
        // Puts the bottom-left corner on the item's origin, so the normal picture covers exactly
        // the content size taken from it.
        image->setAnchorPoint(Vec2(0, 0));
        image->setPosition(Vec2(0, 0));
        addChild(image, zOrder);
    }
    // Removal may free the old sprite, so slot is overwritten straight afterwards.
    if (slot) removeChild(slot, true);
    slot = image;
}

void MenuItemSprite::setNormalImage(Sprite* image) {
    replaceImage(normalImage_, image, 0);
    // The other two pictures have no say in the size. After a null the previous size stays.
    if (normalImage_) setContentSize(normalImage_->getContentSize());
    updateImagesVisibility();
}

void MenuItemSprite::setSelectedImage(Sprite* image) {
    replaceImage(selectedImage_, image, 0);
    updateImagesVisibility();
}

void MenuItemSprite::setDisabledImage(Sprite* image) {
    replaceImage(disabledImage_, image, 0);
    updateImagesVisibility();
}

void MenuItemSprite::selected() {
    // The base call comes first because updateImagesVisibility() reads the state that it changes.
    MenuItem::selected();
    updateImagesVisibility();
}

void MenuItemSprite::unselected() {
    MenuItem::unselected();
    updateImagesVisibility();
}

void MenuItemSprite::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    updateImagesVisibility();
}

// Disabled outranks selected: a disabled item without a disabled picture shows the normal one even
// while it is selected. A missing selected picture falls back to the normal one as well.
void MenuItemSprite::updateImagesVisibility() {
    Sprite* shown = normalImage_;
    if (!isEnabled()) {
        if (disabledImage_) shown = disabledImage_;
    } else if (isSelected() && selectedImage_) {
        shown = selectedImage_;
    }
    for (Sprite* image : {normalImage_, selectedImage_, disabledImage_})
        if (image) image->setVisible(image == shown);
}

// Opacity reaches the pictures by cascading; colour does not cascade, so it is handed on.
void MenuItemSprite::setColor(Color3B color) {
    MenuItem::setColor(color);
    for (Sprite* image : {normalImage_, selectedImage_, disabledImage_})
        if (image) image->setColor(color);
}

// --- MenuItemImage

MenuItemImage* MenuItemImage::create(const std::string& normalFile, const std::string& selectedFile) {
    return createAutoreleased<MenuItemImage>(normalFile, selectedFile, std::string(), nullptr, nullptr);
}

MenuItemImage* MenuItemImage::create(const std::string& normalFile, const std::string& selectedFile,
                                     const std::string& disabledFile) {
    return createAutoreleased<MenuItemImage>(normalFile, selectedFile, disabledFile, nullptr, nullptr);
}

MenuItemImage* MenuItemImage::create(const std::string& normalFile, const std::string& selectedFile,
                                     Ref* target, SEL_MenuHandler selector) {
    return createAutoreleased<MenuItemImage>(normalFile, selectedFile, std::string(), target, selector);
}

MenuItemImage* MenuItemImage::create(const std::string& normalFile, const std::string& selectedFile,
                                     const std::string& disabledFile, Ref* target, SEL_MenuHandler selector) {
    return createAutoreleased<MenuItemImage>(normalFile, selectedFile, disabledFile, target, selector);
}

MenuItemImage* MenuItemImage::create(const std::string& normalFile, const std::string& selectedFile,
                                     Callback callback) {
    return createAutoreleased<MenuItemImage>(normalFile, selectedFile, std::string(), std::move(callback));
}

MenuItemImage* MenuItemImage::create(const std::string& normalFile, const std::string& selectedFile,
                                     const std::string& disabledFile, Callback callback) {
    return createAutoreleased<MenuItemImage>(normalFile, selectedFile, disabledFile, std::move(callback));
}

namespace {
// An empty name stands for no picture, which is allowed for the selected and disabled slots.
Sprite* spriteOrNone(const std::string& file) {
    return file.empty() ? nullptr : Sprite::create(file);
}
}  // namespace

bool MenuItemImage::init(const std::string& normalFile, const std::string& selectedFile,
                         const std::string& disabledFile, Ref* target, SEL_MenuHandler selector) {
    // The normal name goes to Sprite::create() even when empty; if no sprite comes back,
    // initImages() makes the whole init fail.
    return MenuItemSprite::init(Sprite::create(normalFile), spriteOrNone(selectedFile),
                                spriteOrNone(disabledFile), target, selector);
}

bool MenuItemImage::init(const std::string& normalFile, const std::string& selectedFile,
                         const std::string& disabledFile, Callback callback) {
    return MenuItemSprite::init(Sprite::create(normalFile), spriteOrNone(selectedFile),
                                spriteOrNone(disabledFile), std::move(callback));
}

// --- MenuItemLabel

MenuItemLabel* MenuItemLabel::create(Node* label) {
    return createAutoreleased<MenuItemLabel>(label, nullptr, nullptr);
}

MenuItemLabel* MenuItemLabel::create(Node* label, Ref* target, SEL_MenuHandler selector) {
    return createAutoreleased<MenuItemLabel>(label, target, selector);
}

MenuItemLabel* MenuItemLabel::create(Node* label, Callback callback) {
    return createAutoreleased<MenuItemLabel>(label, std::move(callback));
}

bool MenuItemLabel::init(Node* label, Ref* target, SEL_MenuHandler selector) {
    return MenuItem::init(target, selector) && initLabel(label);
}

bool MenuItemLabel::init(Node* label, Callback callback) {
    return MenuItem::init(std::move(callback)) && initLabel(label);
}

bool MenuItemLabel::initLabel(Node* label) {
    if (!label) return false;
    setLabel(label);
    setCascadeOpacityEnabled(true);
    return true;
}

std::string MenuItemLabel::text() const {
    return label_ ? label_->text() : std::string();
}

void MenuItemLabel::setLabel(Node* label) {
    if (label == label_) return;
    if (label) {
        label->setAnchorPoint(Vec2(0, 0));
        label->setPosition(Vec2(0, 0));
        addChild(label);
        setContentSize(label->getContentSize());
        // Saved before any greying, so that enabling the item later gives the label back the
        // colour it came with.
        colorBackup_ = label->getColor();
        if (!isEnabled()) label->setColor(disabledColor_);
    }
    if (label_) removeChild(label_, true);
    label_ = label;
}

void MenuItemLabel::setDisabledColor(Color3B color) {
    disabledColor_ = color;
    // An enabled label keeps its colour; the new value is then used at the next disable.
    if (label_ && !isEnabled()) label_->setColor(color);
}

void MenuItemLabel::setEnabled(bool enabled) {
    // Acts on a real change only. A second disable in a row would save the disabled colour as
    // colorBackup_, and the label's own colour would be lost.
    if (enabled != isEnabled() && label_) {
        if (enabled) {
            label_->setColor(colorBackup_);
        } else {
            colorBackup_ = label_->getColor();
            label_->setColor(disabledColor_);
        }
    }
    // Comes last because the test above compares against the old state.
    MenuItem::setEnabled(enabled);
}

void MenuItemLabel::setColor(Color3B color) {
    MenuItem::setColor(color);
    if (!label_) return;
    // While greyed the new colour waits for the item to be enabled again.
    if (isEnabled()) {
        label_->setColor(color);
    } else {
        colorBackup_ = color;
    }
}

}  // namespace engine
