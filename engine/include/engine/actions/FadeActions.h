#pragma once
// Changes the target's opacity (0 to 255).

#include <engine/actions/ActionInterval.h>

#include <cstdint>

namespace engine {

// From the opacity at start to the given one.
class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, std::uint8_t opacity);
    bool init(float duration, std::uint8_t opacity);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    FadeTo* clone() const override;

private:
    std::uint8_t end_ = 255;
    std::uint8_t start_ = 255;
};

// From 0 to 255, whatever the opacity at start.
class FadeIn : public ActionInterval {
public:
    static FadeIn* create(float duration);
    bool init(float duration) { return initWithDuration(duration); }
    void update(float t) override;
    FadeIn* clone() const override;
    ActionInterval* reverse() const override;  // FadeOut
};

// From 255 to 0, whatever the opacity at start.
class FadeOut : public ActionInterval {
public:
    static FadeOut* create(float duration);
    bool init(float duration) { return initWithDuration(duration); }
    void update(float t) override;
    FadeOut* clone() const override;
    ActionInterval* reverse() const override;  // FadeIn
};

}  // namespace engine
