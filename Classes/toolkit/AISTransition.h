#pragma once
// The transition kinds of scene navigation: 0 to kLastKind, in the engine's TransitionEffect order
// (0 cross-fade … 33 zoom and flip vertically).

#include <engine/scene/TransitionScene.h>

struct AISTransition {
    static constexpr int kLastKind = engine::kTransitionEffectCount - 1;

    // The transition to scene of that kind lasting duration seconds; null for any other kind or
    // when the engine refuses the scene.
    static engine::TransitionScene* applyTransition(int kind, float duration, engine::Scene* scene);
};
