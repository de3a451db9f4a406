#pragma once

#include <engine/actions/Spawn.h>

class AISArray;

struct AISSpawn {
    // The actions up to the first null, side by side: applySpawn(a, b, nullptr).
    // Pass engine action pointers only; null when a1 is null.
    static engine::Spawn* applySpawn(engine::FiniteTimeAction* a1, ...);
    // The array's finite-time actions; null when there are none.
    static engine::Spawn* applySpawnWithArray(AISArray* actions);
    static engine::Spawn* applySpawnWithTwoActions(engine::FiniteTimeAction* a1,
                                                   engine::FiniteTimeAction* a2);
};
