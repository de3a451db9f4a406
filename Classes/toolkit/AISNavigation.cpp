/*
 * Forwards scene changes and loop control to the director, which holds the scene stack. The only
 * logic here is in presentView with a transition.
 */
#include "toolkit/AISNavigation.h"
#include "toolkit/AISTransition.h"

#include <engine/base/Director.h>
#include <engine/services/Log.h>

// The header repeats the limit as its own constant, so the build stops if the two tables drift
// apart.
static_assert(AISNavigation::kLastTransition == AISTransition::kLastKind, "one transition per kind");

namespace {
engine::Director& director() {
    return *engine::Director::getInstance();
}
}  // namespace

void AISNavigation::presentView(engine::Scene* scene) {
    director().replaceScene(scene);
}

void AISNavigation::presentView(engine::Scene* scene, int transition, float duration) {
    // Not a transition of the table: nothing at all happens, not even a log line.
    if (transition < 0 || transition > kLastTransition) return;
    // Kinds 0 to 33 get here, while -1 and 34 have already returned. On null the running scene
    // stays.
    engine::TransitionScene* through = AISTransition::applyTransition(transition, duration, scene);
    if (!through) {
        engine::log("AISNavigation: transition %d refused the scene, scene not changed", transition);
        return;
    }
    // The director receives the transition scene that wraps the target, not the target itself.
    director().replaceScene(through);
}

void AISNavigation::pushView(engine::Scene* scene) {
    director().pushScene(scene);
}

void AISNavigation::popView() {
    director().popScene();
}

void AISNavigation::popToRootView() {
    director().popToRootScene();
}

void AISNavigation::end() {
    director().end();
}

void AISNavigation::pause() {
    director().pause();
}

void AISNavigation::resume() {
    director().resume();
}
