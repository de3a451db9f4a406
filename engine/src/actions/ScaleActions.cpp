/*
 * Creates and copies absolute and relative scale tweens. Copies are built from the duration and
 * goal alone, so they carry no progress of a running action.
 */
#include <engine/actions/ScaleActions.h>

namespace engine {

ScaleTo* ScaleTo::create(float duration, float scale) {
    return createAutoreleased<ScaleTo>(duration, scale);
}

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    return createAutoreleased<ScaleTo>(duration, scaleX, scaleY);
}

ScaleTo* ScaleTo::clone() const {
    return create(duration_, goal().x, goal().y);
}

ScaleBy* ScaleBy::create(float duration, float scale) {
    return createAutoreleased<ScaleBy>(duration, scale);
}

ScaleBy* ScaleBy::create(float duration, float scaleX, float scaleY) {
    return createAutoreleased<ScaleBy>(duration, scaleX, scaleY);
}

ScaleBy* ScaleBy::clone() const {
    return create(duration_, goal().x, goal().y);
}

ScaleBy* ScaleBy::reverse() const {
    const Vec2 by = goal();
    // A factor of 0 has no inverse, so callers must expect null; factors 2 and 4 reverse to 0.5
    // and 0.25.
    if (by.x == 0 || by.y == 0) return nullptr;
    return create(duration_, 1 / by.x, 1 / by.y);
}

}  // namespace engine
