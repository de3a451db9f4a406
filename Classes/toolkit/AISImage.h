#pragma once
// The game's picture node: a sprite with create-place-attach in one call and member operations
// named as the scenes call them.

#include <engine/scene/Sprite.h>

class AISImage : public engine::Sprite {
public:
    // A sprite of the picture file at (x, y), added to parent at the child's own z-order (0).
    // Null when file is null; a null parent leaves the sprite unattached.
    static AISImage* imageAdd(engine::Node* parent, const char* file, float x, float y);

    void applyScale(float s) { setScale(s); }
    void applyScaleX(float s) { setScaleX(s); }
    void applyScaleY(float s) { setScaleY(s); }
    float fetchPositionX() const { return getPositionX(); }
    float fetchPositionY() const { return getPositionY(); }
    engine::Action* applyAction(engine::Action* action) { return runAction(action); }

protected:
    AISImage() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
};
