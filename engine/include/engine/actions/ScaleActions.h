#pragma once
// Scales the target, each axis from its own start value: to given factors, or by multiplying them.

#include <engine/actions/TweenAction.h>

namespace engine {

class ScaleTo final : public TweenAction {
public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    bool init(float duration, float scale) { return init(duration, scale, scale); }
    bool init(float duration, float scaleX, float scaleY) {
        return initTween(duration, Property::Scale, Vec2(scaleX, scaleY));
    }
    ScaleTo* clone() const override;
};

class ScaleBy final : public TweenAction {
public:
    static ScaleBy* create(float duration, float scale);
    static ScaleBy* create(float duration, float scaleX, float scaleY);
    bool init(float duration, float scale) { return init(duration, scale, scale); }
    bool init(float duration, float scaleX, float scaleY) {
        return initTween(duration, Property::ScaleFactor, Vec2(scaleX, scaleY));
    }
    ScaleBy* clone() const override;
    // Null when a factor is 0, which cannot be undone.
    ScaleBy* reverse() const override;
};

}  // namespace engine
