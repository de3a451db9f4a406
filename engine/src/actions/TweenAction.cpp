/*
 * Prepares the start and end values of a tween. The goal is fixed at init, but the start is
 * normally read from the node in startWithTarget(), so a restarted tween begins from the node's
 * state at that moment.
 */
#include <engine/actions/TweenAction.h>
#include <engine/scene/Node.h>

namespace engine {

bool TweenAction::initTween(float duration, Property property, Vec2 goal) {
    property_ = property;
    goal_ = goal;
    return initWithDuration(duration);
}

bool TweenAction::initFade(float duration, float from, float to) {
    // Keeps startWithTarget() from replacing from_ with the node's current opacity.
    fixedStart_ = true;
    from_ = Vec2(from, 0);
    return initTween(duration, Property::Opacity, Vec2(to, 0));
}

void TweenAction::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (!target) return;
    to_ = goal_;
    switch (property_) {
        case Property::Position:
        case Property::Offset:
            from_ = previous_ = target->getPosition();
            break;
        case Property::Scale:
            from_ = Vec2(target->getScaleX(), target->getScaleY());
            break;
        case Property::ScaleFactor:
            from_ = Vec2(target->getScaleX(), target->getScaleY());
            // Computed from goal_ on each start: a node at scale 2 with factor 1.5 ends at 3, and
            // a second run at 4.5.
            to_ = Vec2(from_.x * goal_.x, from_.y * goal_.y);
            break;
        case Property::Opacity:
            if (!fixedStart_) from_ = Vec2(target->getOpacity(), 0);
            break;
    }
}

}  // namespace engine
