#include "TransitionFamilies.h"
#include "TransitionSnapshot.h"

#include <engine/base/ColorBytes.h>
#include <engine/render/Renderer.h>

#include <algorithm>
#include <cmath>

namespace engine::transitions {

namespace {

// The incoming scene, captured as one picture, fades in over the outgoing one: a true cross-fade,
// where overlapping parts of a scene do not show through each other.
class CrossFade final : public TransitionScene {
public:
    CrossFade() = default;

private:
    void drawEffect(Renderer& renderer, const AffineTransform& world, float opacity, float t) override {
        const AffineTransform none = AffineTransform::identity();
        drawScene(getOutScene(), renderer, world, none, opacity);
        if (snapshot_.capture(getInScene(), windowSize(), renderer))
            snapshot_.drawRegion(renderer, Rect(Vec2(), windowSize()), world, none, opacity * t);
    }
    TransitionSnapshot snapshot_;
};

// The first half darkens the outgoing scene to black, the second brings the incoming one up.
class FadeThroughBlack final : public TransitionScene {
public:
    FadeThroughBlack() = default;

private:
    void drawEffect(Renderer& renderer, const AffineTransform& world, float opacity, float t) override {
        const bool firstHalf = t < 0.5f;
        drawScene(firstHalf ? getOutScene() : getInScene(), renderer, world, AffineTransform::identity(),
                  opacity);
        const float black = firstHalf ? 2 * t : 2 * (1 - t);
        const auto alpha = unitToByte(black * opacity);
        renderer.drawSolidRect(Rect(Vec2(), windowSize()), world, Color4B{0, 0, 0, alpha});
    }
};

}  // namespace

TransitionScene* newFadeTransition(TransitionEffect effect) {
    switch (effect) {
        case TransitionEffect::CrossFade:
            return new CrossFade();
        case TransitionEffect::FadeThroughBlack:
            return new FadeThroughBlack();
        default:
            return nullptr;
    }
}

}  // namespace engine::transitions
