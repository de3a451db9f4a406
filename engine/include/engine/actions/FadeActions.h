#pragma once
// Changes the target's opacity (0 to 255).

#include <engine/actions/TweenAction.h>

#include <cstdint>

namespace engine {

// From the opacity at start to the given one.
class FadeTo final : public TweenAction {
public:
    static FadeTo* create(float duration, std::uint8_t opacity);
    bool init(float duration, std::uint8_t opacity) {
        return initTween(duration, Property::Opacity, Vec2(opacity, 0));
    }
    FadeTo* clone() const override;
};

// From 0 to 255, whatever the opacity at start.
class FadeIn final : public TweenAction {
public:
    static FadeIn* create(float duration);
    bool init(float duration) { return initFade(duration, 0, 255); }
    FadeIn* clone() const override;
    ActionInterval* reverse() const override;  // FadeOut
};

// From 255 to 0, whatever the opacity at start.
class FadeOut final : public TweenAction {
public:
    static FadeOut* create(float duration);
    bool init(float duration) { return initFade(duration, 255, 0); }
    FadeOut* clone() const override;
    ActionInterval* reverse() const override;  // FadeIn
};

}  // namespace engine
