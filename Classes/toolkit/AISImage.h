#pragma once
// The game's picture node: a sprite with create-place-attach in one call and member operations
// named as the scenes call them.

#include "toolkit/AISNodeOperations.h"

#include <engine/scene/Sprite.h>

class AISImage : public AISNodeOperations<engine::Sprite> {
public:
    // A sprite of the picture file at (x, y), added to parent at the child's own z-order (0).
    // Null when file is null; a null parent leaves the sprite unattached.
    static AISImage* imageAdd(engine::Node* parent, const char* file, float x, float y);
    // The same, left where the sprite starts (the origin).
    static AISImage* imageAdd(engine::Node* parent, const char* file);
    // Created only.
    static AISImage* imageAdd(const char* file);
    // From the director's sprite-frame cache. A missing frame logs "Invalid spriteFrameName: NAME"
    // and gives null: a bad name in the art must not take the game down.
    static AISImage* imageAddWithSpriteFrameName(const char* name);

    // Shows the whole picture file instead, through the texture cache.
    void imageChange(const char* file);

    void applyFlipX(bool flip) { setFlipX(flip); }
    void applyFlipY(bool flip) { setFlipY(flip); }
    bool fetchFlipX() const { return isFlipX(); }
    bool fetchFlipY() const { return isFlipY(); }

protected:
    AISImage() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
};
