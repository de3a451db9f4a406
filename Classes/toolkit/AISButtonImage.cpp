/*
 * Creates image buttons and swaps their pictures. The shorter imageAdd overloads fill in nulls and
 * call the five-argument one, so the check for required files is made in one place.
 */
#include "toolkit/AISButtonImage.h"

#include <engine/scene/Sprite.h>

#include <string>

AISButtonImage* AISButtonImage::imageAdd(const char* normal, const char* selected) {
    return imageAdd(normal, selected, nullptr, nullptr, nullptr);
}

AISButtonImage* AISButtonImage::imageAdd(const char* normal, const char* selected, const char* disabled) {
    return imageAdd(normal, selected, disabled, nullptr, nullptr);
}

AISButtonImage* AISButtonImage::imageAdd(const char* normal, const char* selected, engine::Ref* target,
                                         engine::SEL_MenuHandler selector) {
    return imageAdd(normal, selected, nullptr, target, selector);
}

AISButtonImage* AISButtonImage::imageAdd(const char* normal, const char* selected, const char* disabled,
                                         engine::Ref* target, engine::SEL_MenuHandler selector) {
    if (!normal || !selected) return nullptr;
    // A std::string can't be built from a null pointer, so a missing disabled file is passed on as
    // an empty string.
    return engine::createAutoreleased<AISButtonImage>(
        std::string(normal), std::string(selected), std::string(disabled ? disabled : ""), target, selector);
}

void AISButtonImage::changeNormalImage(const char* file) {
    // A null file keeps the present picture instead of removing it.
    if (file) setNormalImage(engine::Sprite::create(file));
}

void AISButtonImage::changeSelectedImage(const char* file) {
    if (file) setSelectedImage(engine::Sprite::create(file));
}
