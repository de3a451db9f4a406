#include "toolkit/AISSequence.h"

#include "toolkit/AISActionList.h"

engine::Sequence* AISSequence::applySequence(engine::FiniteTimeAction* a1, ...) {
    std::va_list rest;
    va_start(rest, a1);
    engine::Sequence* sequence = applySequenceWithVariableList(a1, rest);
    va_end(rest);
    return sequence;
}

engine::Sequence* AISSequence::applySequenceWithVariableList(engine::FiniteTimeAction* a1,
                                                             std::va_list rest) {
    return engine::Sequence::createWithVariableList(a1, rest);
}

engine::Sequence* AISSequence::applySequenceWithArray(AISArray* actions) {
    return engine::Sequence::create(finiteActionsOf(actions));
}

engine::Sequence* AISSequence::applySequenceWithTwoActions(engine::FiniteTimeAction* a1,
                                                           engine::FiniteTimeAction* a2) {
    return engine::Sequence::createWithTwoActions(a1, a2);
}
