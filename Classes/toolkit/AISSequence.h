#pragma once

#include <engine/actions/Sequence.h>

struct AISSequence {
    // The actions up to the first null, one after another: applySequence(a, b, nullptr).
    // Pass engine action pointers only; null when a1 is null.
    static engine::Sequence* applySequence(engine::FiniteTimeAction* a1, ...);
};
