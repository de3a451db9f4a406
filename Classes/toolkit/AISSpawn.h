#pragma once

#include <engine/actions/Spawn.h>

class AISArray;

struct AISSpawn {
    // The actions up to the first null, side by side: applySpawn(a, b, nullptr). Null when a1 is
    // null. Each argument must be a finite-time action (checked when compiling).
    template <class... Rest>
    static engine::Spawn* applySpawn(engine::FiniteTimeAction* a1, Rest... rest) {
        return engine::Spawn::create(a1, rest...);
    }
    // The array's finite-time actions; null when there are none.
    static engine::Spawn* applySpawnWithArray(AISArray* actions);
    static engine::Spawn* applySpawnWithTwoActions(engine::FiniteTimeAction* a1,
                                                   engine::FiniteTimeAction* a2);
};
