/*
 * Builds moves to a point or by an offset; copies read the goal back from the tween, and reversing
 * an offset negates both its components.
 */
#include <engine/actions/MoveActions.h>

namespace engine {

MoveTo* MoveTo::create(float duration, Vec2 position) {
    return createAutoreleased<MoveTo>(duration, position);
}

MoveTo* MoveTo::clone() const {
    return create(duration_, goal());
}

MoveBy* MoveBy::create(float duration, Vec2 delta) {
    return createAutoreleased<MoveBy>(duration, delta);
}

MoveBy* MoveBy::clone() const {
    return create(duration_, goal());
}

MoveBy* MoveBy::reverse() const {
    return create(duration_, Vec2(-goal().x, -goal().y));
}

}  // namespace engine
