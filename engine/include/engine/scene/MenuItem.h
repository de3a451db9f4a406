#pragma once
// Buttons for menus. An item knows whether it is enabled and selected and fires its call-back on
// activate(); the menu decides when (the touch ends on the item). MenuItemSprite and MenuItemImage
// show a normal, a selected and an optional disabled picture; MenuItemLabel wraps a text label.

#include <engine/base/Ref.h>
#include <engine/scene/Node.h>

#include <functional>
#include <string>

namespace engine {

class Sprite;

class MenuItem : public Node {
public:
    using Callback = std::function<void(Ref* sender)>;

    static MenuItem* create();
    static MenuItem* create(Ref* target, SEL_MenuHandler selector);
    static MenuItem* create(Callback callback);

    bool init() override;
    bool init(Ref* target, SEL_MenuHandler selector);
    bool init(Callback callback);
    const char* typeName() const override { return "MenuItem"; }

    // The target is retained until the item is cleaned up (removed with cleanup, or its scene torn
    // down): an item usually calls back into the layer that owns its menu, and holding the target
    // past cleanup would keep that layer and the item alive through each other.
    void setTarget(Ref* target, SEL_MenuHandler selector);
    void setCallback(Callback callback);

    // Calls the call-back with this item as sender, when enabled.
    virtual void activate();
    virtual void selected() { selected_ = true; }
    virtual void unselected() { selected_ = false; }
    bool isSelected() const { return selected_; }
    virtual void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    // The content rectangle in the parent's space, ignoring scale and rotation.
    Rect rect() const;

    void cleanup() override;

protected:
    MenuItem() = default;
    ~MenuItem() override = default;
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&... args);

private:
    RefPtr<Ref> target_;
    SEL_MenuHandler selector_ = nullptr;
    Callback callback_;
    bool enabled_ = true;
    bool selected_ = false;
};

// Pictures as children filling the item's content rectangle; the content size is the normal
// picture's. While selected the selected picture shows (if any), while disabled the disabled one.
class MenuItemSprite : public MenuItem {
public:
    static MenuItemSprite* create(Sprite* normal, Sprite* selected, Sprite* disabled = nullptr);
    static MenuItemSprite* create(Sprite* normal, Sprite* selected, Ref* target, SEL_MenuHandler selector);
    static MenuItemSprite* create(Sprite* normal, Sprite* selected, Sprite* disabled, Ref* target,
                                  SEL_MenuHandler selector);
    static MenuItemSprite* create(Sprite* normal, Sprite* selected, Sprite* disabled, Callback callback);

    bool init(Sprite* normal, Sprite* selected, Sprite* disabled, Ref* target, SEL_MenuHandler selector);
    bool init(Sprite* normal, Sprite* selected, Sprite* disabled, Callback callback);
    const char* typeName() const override { return "MenuItemSprite"; }
    std::string imageName() const override;

    void setNormalImage(Sprite* image);
    void setSelectedImage(Sprite* image);
    void setDisabledImage(Sprite* image);
    Sprite* getNormalImage() const { return normalImage_; }
    Sprite* getSelectedImage() const { return selectedImage_; }
    Sprite* getDisabledImage() const { return disabledImage_; }

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;
    void setColor(Color3B color) override;

protected:
    MenuItemSprite() = default;
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&... args);

private:
    bool initImages(Sprite* normal, Sprite* selected, Sprite* disabled);
    // Puts image in place of *slot (a child of this item, or null).
    void replaceImage(Sprite*& slot, Sprite* image, int zOrder);
    void updateImagesVisibility();

    // Children of this item (the item's child list owns them).
    Sprite* normalImage_ = nullptr;
    Sprite* selectedImage_ = nullptr;
    Sprite* disabledImage_ = nullptr;
};

// MenuItemSprite from picture files; an empty disabled file name means no disabled picture.
class MenuItemImage : public MenuItemSprite {
public:
    static MenuItemImage* create(const std::string& normalFile, const std::string& selectedFile);
    static MenuItemImage* create(const std::string& normalFile, const std::string& selectedFile,
                                 const std::string& disabledFile);
    static MenuItemImage* create(const std::string& normalFile, const std::string& selectedFile, Ref* target,
                                 SEL_MenuHandler selector);
    static MenuItemImage* create(const std::string& normalFile, const std::string& selectedFile,
                                 const std::string& disabledFile, Ref* target, SEL_MenuHandler selector);
    static MenuItemImage* create(const std::string& normalFile, const std::string& selectedFile,
                                 Callback callback);
    static MenuItemImage* create(const std::string& normalFile, const std::string& selectedFile,
                                 const std::string& disabledFile, Callback callback);

    bool init(const std::string& normalFile, const std::string& selectedFile, const std::string& disabledFile,
              Ref* target, SEL_MenuHandler selector);
    bool init(const std::string& normalFile, const std::string& selectedFile, const std::string& disabledFile,
              Callback callback);
    const char* typeName() const override { return "MenuItemImage"; }

protected:
    MenuItemImage() = default;
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&... args);
};

// A text label (any node that reports text()) as a button; greyed while disabled.
class MenuItemLabel : public MenuItem {
public:
    static constexpr Color3B kDefaultDisabledColor{126, 126, 126};

    static MenuItemLabel* create(Node* label);
    static MenuItemLabel* create(Node* label, Ref* target, SEL_MenuHandler selector);
    static MenuItemLabel* create(Node* label, Callback callback);

    bool init(Node* label, Ref* target, SEL_MenuHandler selector);
    bool init(Node* label, Callback callback);
    const char* typeName() const override { return "MenuItemLabel"; }
    std::string text() const override;

    void setLabel(Node* label);
    Node* getLabel() const { return label_; }
    void setDisabledColor(Color3B color);
    Color3B getDisabledColor() const { return disabledColor_; }

    void setEnabled(bool enabled) override;
    void setColor(Color3B color) override;

protected:
    MenuItemLabel() = default;
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&... args);

private:
    bool initLabel(Node* label);

    Node* label_ = nullptr;  // a child of this item
    Color3B colorBackup_;    // the label's colour while it is greyed
    Color3B disabledColor_ = kDefaultDisabledColor;
};

}  // namespace engine
