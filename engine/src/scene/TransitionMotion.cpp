#include "TransitionFamilies.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::transitions {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float phase(float t, float from, float to) {
    return std::clamp((t - from) / (to - from), 0.0f, 1.0f);
}

// Scale and turn (degrees, clockwise) about pivot, then move by offset.
AffineTransform pose(Vec2 pivot, float scale, float degrees, Vec2 offset) {
    return AffineTransform::translation(pivot.x + offset.x, pivot.y + offset.y)
        .concat(AffineTransform::rotation(degrees))
        .concat(AffineTransform::scaling(scale, scale))
        .concat(AffineTransform::translation(-pivot.x, -pivot.y));
}

// From the window's centre towards each side, in window sizes.
Vec2 towards(TransitionEffect effect) {
    switch (effect) {
        case TransitionEffect::MoveInFromBottom:
        case TransitionEffect::SlideInFromBottom:
            return {0, -1};
        case TransitionEffect::MoveInFromLeft:
        case TransitionEffect::SlideInFromLeft:
            return {-1, 0};
        case TransitionEffect::MoveInFromRight:
        case TransitionEffect::SlideInFromRight:
            return {1, 0};
        default:
            return {0, 1};
    }
}

// Move in: the incoming scene comes in from a side over the still outgoing one. Slide in: the
// incoming scene pushes the outgoing one out at the opposite side.
class SideTransition final : public TransitionScene {
public:
    SideTransition(Vec2 side, bool pushes) : side_(side), pushes_(pushes) {}

private:
    void drawEffect(Renderer& renderer, const AffineTransform& world, float opacity, float t) override {
        const Size w = windowSize();
        const Vec2 span(side_.x * w.width, side_.y * w.height);
        const Vec2 outOffset = pushes_ ? span * -t : Vec2();
        drawScene(getOutScene(), renderer, world, AffineTransform::translation(outOffset.x, outOffset.y),
                  opacity);
        const Vec2 inOffset = span * (1 - t);
        drawScene(getInScene(), renderer, world, AffineTransform::translation(inOffset.x, inOffset.y),
                  opacity);
    }
    Vec2 side_;
    bool pushes_;
};

// The outgoing scene shrinks to half and jumps off to the left; the incoming one jumps in from
// the right at half size and grows back.
class JumpZoom final : public TransitionScene {
public:
    JumpZoom() = default;

private:
    void drawEffect(Renderer& renderer, const AffineTransform& world, float opacity, float t) override {
        const Size w = windowSize();
        const Vec2 centre(w.width / 2, w.height / 2);
        const float shrink = phase(t, 0, 0.25f), jump = phase(t, 0.25f, 0.75f), grow = phase(t, 0.75f, 1);
        const float lift = std::sin(jump * kPi) * w.height / 4;
        drawScene(getOutScene(), renderer, world,
                  pose(centre, 1 - shrink / 2, 0, Vec2(-w.width * jump, lift)), opacity);
        if (t >= 0.25f)
            drawScene(getInScene(), renderer, world,
                      pose(centre, 0.5f + grow / 2, 0, Vec2(w.width * (1 - jump), lift)), opacity);
    }
};

// The outgoing scene spins away to nothing over the incoming one, which turns and grows into place.
class RotateZoom final : public TransitionScene {
public:
    RotateZoom() = default;

private:
    void drawEffect(Renderer& renderer, const AffineTransform& world, float opacity, float t) override {
        const Vec2 centre(windowSize().width / 2, windowSize().height / 2);
        drawScene(getInScene(), renderer, world, pose(centre, 0.5f + t / 2, -180 * (1 - t), Vec2()), opacity);
        if (t < 1) drawScene(getOutScene(), renderer, world, pose(centre, 1 - t, 360 * t, Vec2()), opacity);
    }
};

// The outgoing scene shrinks towards the left quarter while the incoming one grows out of the
// right quarter, on top.
class ShrinkGrow final : public TransitionScene {
public:
    ShrinkGrow() = default;

private:
    void drawEffect(Renderer& renderer, const AffineTransform& world, float opacity, float t) override {
        const Size w = windowSize();
        if (t < 1)
            drawScene(getOutScene(), renderer, world, pose(Vec2(w.width / 4, w.height / 2), 1 - t, 0, {}),
                      opacity);
        if (t > 0)
            drawScene(getInScene(), renderer, world, pose(Vec2(w.width * 3 / 4, w.height / 2), t, 0, {}),
                      opacity);
    }
};

// The outgoing page folds over its left edge: it narrows to nothing while its free edge lifts and
// comes back down, uncovering the incoming scene.
class PageTurn final : public TransitionScene {
public:
    PageTurn() = default;

private:
    void drawEffect(Renderer& renderer, const AffineTransform& world, float opacity, float t) override {
        const Size w = windowSize();
        drawScene(getInScene(), renderer, world, AffineTransform::identity(), opacity);
        if (t >= 1) return;
        const float narrow = std::cos(t * kPi / 2);
        const float lift = std::sin(t * kPi) * 0.15f * w.height / std::max(1.0f, w.width);
        drawScene(getOutScene(), renderer, world, AffineTransform{narrow, lift, 0, 1, 0, 0}, opacity);
    }
};

}  // namespace

TransitionScene* newMotionTransition(TransitionEffect effect) {
    switch (effect) {
        case TransitionEffect::MoveInFromBottom:
        case TransitionEffect::MoveInFromLeft:
        case TransitionEffect::MoveInFromRight:
        case TransitionEffect::MoveInFromTop:
            return new SideTransition(towards(effect), false);
        case TransitionEffect::SlideInFromBottom:
        case TransitionEffect::SlideInFromLeft:
        case TransitionEffect::SlideInFromRight:
        case TransitionEffect::SlideInFromTop:
            return new SideTransition(towards(effect), true);
        case TransitionEffect::JumpZoom:
            return new JumpZoom();
        case TransitionEffect::RotateZoom:
            return new RotateZoom();
        case TransitionEffect::ShrinkGrow:
            return new ShrinkGrow();
        case TransitionEffect::PageTurnForwards:
            return new PageTurn();
        default:
            return nullptr;
    }
}

}  // namespace engine::transitions
