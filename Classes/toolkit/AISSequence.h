#pragma once

#include <engine/actions/Sequence.h>

#include <cstdarg>

class AISArray;

struct AISSequence {
    // The actions up to the first null, one after another: applySequence(a, b, nullptr).
    // Pass engine action pointers only; null when a1 is null.
    static engine::Sequence* applySequence(engine::FiniteTimeAction* a1, ...);
    // The same, for callers that are variadic themselves.
    static engine::Sequence* applySequenceWithVariableList(engine::FiniteTimeAction* a1, std::va_list rest);
    // The array's finite-time actions; null when there are none.
    static engine::Sequence* applySequenceWithArray(AISArray* actions);
    static engine::Sequence* applySequenceWithTwoActions(engine::FiniteTimeAction* a1,
                                                         engine::FiniteTimeAction* a2);
};
