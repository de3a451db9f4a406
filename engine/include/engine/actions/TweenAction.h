#pragma once
// The commonest timed actions carry one property of the node from its value at start to an end:
// moves, scales and fades. They are this one class, told apart by data, whose start, step, update
// and stop are final, so sequences and repeats run such parts through direct calls.

#include <engine/actions/ActionInterval.h>
#include <engine/actions/Lerp.h>
#include <engine/base/ColorBytes.h>
#include <engine/base/Geometry.h>
#include <engine/scene/Node.h>

#include <cstdint>

namespace engine {

class TweenAction : public ActionInterval {
public:
    void startWithTarget(Node* target) final;
    void step(float dt) final { update(advance(dt)); }
    // Inline: sequences of tweens call it for every node they move, every frame.
    void update(float t) final;
    void stop() final { ActionInterval::stop(); }

protected:
    enum class Property : std::uint8_t {
        Position,     // to the point `goal`
        Offset,       // by `goal`, on top of whatever else moves the node meanwhile
        Scale,        // to the factors `goal`
        ScaleFactor,  // to the factors at start times `goal`
        Opacity,      // to `goal.x`, from the node's opacity or from `fixedStart`
    };

    TweenAction() = default;
    bool initTween(float duration, Property property, Vec2 goal);
    // Opacity only: start from this value whatever the node shows.
    bool initFade(float duration, float from, float to);

    Property property() const { return property_; }
    Vec2 goal() const { return goal_; }

private:
    Property property_ = Property::Position;
    bool fixedStart_ = false;
    Vec2 goal_;
    Vec2 from_, to_;
    Vec2 previous_;  // Offset: where this action last put the node
};

inline void TweenAction::update(float t) {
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
