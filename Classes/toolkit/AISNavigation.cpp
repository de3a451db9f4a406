#include "toolkit/AISNavigation.h"

#include <engine/base/Director.h>
#include <engine/services/Log.h>

namespace {
engine::Director& director() {
    return *engine::Director::getInstance();
}
}  // namespace

void AISNavigation::presentView(engine::Scene* scene) {
    director().replaceScene(scene);
}

void AISNavigation::presentView(engine::Scene* scene, int transition, float duration) {
    if (transition < 0 || transition > kLastTransition) {
        engine::log("AISNavigation: unknown transition %d, scene not changed", transition);
        return;
    }
    // The transition kinds come with the transitions work; until then the change is immediate.
    (void)duration;
    director().replaceScene(scene);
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
