/*
 * Turns an effect number into a running action: AISEntryAction looks the number up in kEffects,
 * lets the matching helper build the motion, and runs it behind a delay. The helpers read the
 * node's position or scale when the effect is requested, not when the delay ends. A node moved
 * during the delay is therefore still brought back to its old place by a slide-in or a shake.
 */
#include "toolkit/AISActionEffects.h"

#include <engine/actions/DelayTime.h>
#include <engine/actions/MoveActions.h>
#include <engine/actions/ScaleActions.h>
#include <engine/actions/Sequence.h>
#include <engine/base/Director.h>
#include <engine/scene/Node.h>
#include <engine/services/Log.h>

#include <vector>

namespace {

enum class Shape { SlideIn, SlideOut, Pulse, Shake, Squash };

struct EffectShape {
    Shape shape;
    engine::Vec2 direction;  // slides: where the node comes from or goes to, in window sizes
};

// Indexed directly by AISActionEffects::Effect, so the rows must stay in the order of that enum.
// Pulse, shake and squash leave the direction at zero because they don't use it.
constexpr EffectShape kEffects[AISActionEffects::kEffectCount] = {
    {Shape::SlideIn, {0, 1}},   {Shape::SlideIn, {0, -1}}, {Shape::SlideIn, {-1, 0}},
    {Shape::SlideIn, {1, 0}},   {Shape::SlideOut, {0, 1}}, {Shape::SlideOut, {0, -1}},
    {Shape::SlideOut, {-1, 0}}, {Shape::SlideOut, {1, 0}}, {Shape::Pulse, {}},
    {Shape::Shake, {}},         {Shape::Squash, {}},
};

constexpr float kPulseScale = 0.8f;
constexpr float kSquashScale = 0.8f;
constexpr int kShakeSteps = 16;
constexpr float kShakeStep = 0.03f;
constexpr float kShakeOffset = 10;

engine::FiniteTimeAction* slide(engine::Node* node, float duration, engine::Vec2 direction, bool in) {
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    const engine::Vec2 away(direction.x * win.width, direction.y * win.height);
    const engine::Vec2 here = node->getPosition();
    // A relative move needs no start position, so a slide-out leaves from wherever the node is
    // when the delay ends.
    if (!in) return engine::MoveBy::create(duration, away);
    // The node jumps away now, before the delay, so it isn't seen waiting at its goal. In a window
    // 600 high, a node at (100, 200) with direction (0, 1) is put at (100, 800) and travels back
    // to (100, 200).
    node->setPosition(here + away);
    return engine::MoveTo::create(duration, here);
}

engine::FiniteTimeAction* pulse(engine::Node* node, float duration) {
    // The current scale is the base, so a node at 0.5 shrinks to 0.4 and returns to 0.5, not to 1.
    const float sx = node->getScaleX(), sy = node->getScaleY();
    return engine::Sequence::create(engine::ScaleTo::create(duration / 2, sx * kPulseScale, sy * kPulseScale),
                                    engine::ScaleTo::create(duration / 2, sx, sy), nullptr);
}

// Takes no duration: the sixteen fixed steps last 0.48 s in total. Offsets are measured from the
// starting point, so they don't add up: +10, -10 and so on to +10 at i = 14, then 0 at i = 15.
engine::FiniteTimeAction* shake(engine::Node* node) {
    const engine::Vec2 here = node->getPosition();
    std::vector<engine::FiniteTimeAction*> steps;
    for (int i = 0; i < kShakeSteps; ++i) {
        // Side to side, and home on the last step.
        const float dx = i == kShakeSteps - 1 ? 0 : (i % 2 == 0 ? kShakeOffset : -kShakeOffset);
        steps.push_back(engine::MoveTo::create(kShakeStep, here + engine::Vec2(dx, 0)));
    }
    return engine::Sequence::create(steps);
}

engine::FiniteTimeAction* squash(engine::Node* node, float duration) {
    const float sx = node->getScaleX(), sy = node->getScaleY();
    const float third = duration / 3;
    // Each step names both axes, so the second one restores x while it squeezes y. A duration of
    // 0.9 gives three steps of 0.3 s.
    return engine::Sequence::create(engine::ScaleTo::create(third, sx * kSquashScale, sy),
                                    engine::ScaleTo::create(third, sx, sy * kSquashScale),
                                    engine::ScaleTo::create(third, sx, sy), nullptr);
}

}  // namespace

engine::Action* AISActionEffects::AISEntryAction(engine::Node* node, float duration, float delay,
                                                 int effect) {
    if (!node) return nullptr;
    // Must come before the lookup, since effect is a plain int and would otherwise index outside
    // the table.
    if (effect < 0 || effect >= kEffectCount) {
        engine::log("AISActionEffects: unknown effect %d", effect);
        return nullptr;
    }
    const EffectShape& shape = kEffects[effect];
    engine::FiniteTimeAction* motion = nullptr;
    switch (shape.shape) {
        case Shape::SlideIn:
            motion = slide(node, duration, shape.direction, true);
            break;
        case Shape::SlideOut:
            motion = slide(node, duration, shape.direction, false);
            break;
        case Shape::Pulse:
            motion = pulse(node, duration);
            break;
        case Shape::Shake:
            motion = shake(node);
            break;
        case Shape::Squash:
            motion = squash(node, duration);
            break;
    }
    return node->runAction(engine::Sequence::create(engine::DelayTime::create(delay), motion, nullptr));
}
