#include "toolkit/AISSpawn.h"

#include "toolkit/AISActionList.h"

#include <cstdarg>

engine::Spawn* AISSpawn::applySpawn(engine::FiniteTimeAction* a1, ...) {
    std::va_list rest;
    va_start(rest, a1);
    engine::Spawn* spawn = engine::Spawn::createWithVariableList(a1, rest);
    va_end(rest);
    return spawn;
}

engine::Spawn* AISSpawn::applySpawnWithArray(AISArray* actions) {
    return engine::Spawn::create(finiteActionsOf(actions));
}

engine::Spawn* AISSpawn::applySpawnWithTwoActions(engine::FiniteTimeAction* a1,
                                                  engine::FiniteTimeAction* a2) {
    return engine::Spawn::createWithTwoActions(a1, a2);
}
