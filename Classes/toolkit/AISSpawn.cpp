/*
 * Builds side-by-side actions from an array, by way of finiteActionsOf, or from two actions handed
 * straight to the engine.
 */
#include "toolkit/AISSpawn.h"

#include "toolkit/AISActionList.h"

engine::Spawn* AISSpawn::applySpawnWithArray(AISArray* actions) {
    return engine::Spawn::create(finiteActionsOf(actions));
}

engine::Spawn* AISSpawn::applySpawnWithTwoActions(engine::FiniteTimeAction* a1,
                                                  engine::FiniteTimeAction* a2) {
    return engine::Spawn::createWithTwoActions(a1, a2);
}
