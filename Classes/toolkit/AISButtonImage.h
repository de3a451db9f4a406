#pragma once
// The game's image button: a menu item of two or three pictures (normal, selected, disabled) with an
// optional target and call-back, plus the node operations of AISImage.

#include "toolkit/AISNodeOperations.h"

#include <engine/scene/MenuItem.h>

class AISButtonImage : public AISNodeOperations<engine::MenuItemImage> {
public:
    // Null when a required file is null; a null disabled file means no disabled picture.
    static AISButtonImage* imageAdd(const char* normal, const char* selected);
    static AISButtonImage* imageAdd(const char* normal, const char* selected, const char* disabled);
    static AISButtonImage* imageAdd(const char* normal, const char* selected, engine::Ref* target,
                                    engine::SEL_MenuHandler selector);
    static AISButtonImage* imageAdd(const char* normal, const char* selected, const char* disabled,
                                    engine::Ref* target, engine::SEL_MenuHandler selector);

    // A new sprite of the file takes the picture's place.
    void changeNormalImage(const char* file);
    void changeSelectedImage(const char* file);

    void applyEnabled(bool enabled) { setEnabled(enabled); }
    bool checkEnabled() const { return isEnabled(); }

protected:
    AISButtonImage() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
};
