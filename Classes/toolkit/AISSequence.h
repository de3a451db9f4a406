#pragma once

#include <engine/actions/Sequence.h>

class AISArray;

struct AISSequence {
    // The actions up to the first null, one after another: applySequence(a, b, nullptr). Null when
    // a1 is null. Each argument must be a finite-time action (checked when compiling).
    template <class... Rest>
    static engine::Sequence* applySequence(engine::FiniteTimeAction* a1, Rest... rest) {
        return applySequenceWithVariableList(a1, rest...);
    }
    // The same list, for callers that pass one on.
    template <class... Rest>
    static engine::Sequence* applySequenceWithVariableList(engine::FiniteTimeAction* a1, Rest... rest) {
        return engine::Sequence::create(a1, rest...);
    }
    // The array's finite-time actions; null when there are none.
    static engine::Sequence* applySequenceWithArray(AISArray* actions);
    static engine::Sequence* applySequenceWithTwoActions(engine::FiniteTimeAction* a1,
                                                         engine::FiniteTimeAction* a2);
};
