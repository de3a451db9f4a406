/*
 * Turns a kind number into an engine transition, checking its range before the cast.
 */
#include "toolkit/AISTransition.h"

engine::TransitionScene* AISTransition::applyTransition(int kind, float duration, engine::Scene* scene) {
    if (kind < 0 || kind > kLastKind) return nullptr;
    return engine::TransitionScene::create(static_cast<engine::TransitionEffect>(kind), duration, scene);
}
