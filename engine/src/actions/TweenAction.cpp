#include "Lerp.h"

#include <engine/actions/TweenAction.h>
#include <engine/base/ColorBytes.h>
#include <engine/scene/Node.h>

namespace engine {

bool TweenAction::initTween(float duration, Property property, Vec2 goal) {
    property_ = property;
    goal_ = goal;
    return initWithDuration(duration);
}

bool TweenAction::initFade(float duration, float from, float to) {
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
            to_ = Vec2(from_.x * goal_.x, from_.y * goal_.y);
            break;
        case Property::Opacity:
            if (!fixedStart_) from_ = Vec2(target->getOpacity(), 0);
            break;
    }
}

void TweenAction::update(float t) {
    if (!target_) return;
    switch (property_) {
        case Property::Position:
            target_->setPosition(detail::lerp(from_, to_, t));
            break;
        case Property::Offset:
            // Untouched by others the difference is exactly zero, so the end stays exact.
            from_ = from_ + (target_->getPosition() - previous_);
            previous_ = from_ + goal_ * t;
            target_->setPosition(previous_);
            break;
        case Property::Scale:
        case Property::ScaleFactor:
            target_->setScale(detail::lerp(from_.x, to_.x, t), detail::lerp(from_.y, to_.y, t));
            break;
        case Property::Opacity:
            // Overshooting eases can push the value past either end.
            target_->setOpacity(roundToByte(detail::lerp(from_.x, to_.x, t)));
            break;
    }
}

}  // namespace engine
