/*
 * Builds sequences from an array, by way of finiteActionsOf, or from two actions handed straight
 * to the engine.
 */
#include "toolkit/AISSequence.h"

#include "toolkit/AISActionList.h"

engine::Sequence* AISSequence::applySequenceWithArray(AISArray* actions) {
    return engine::Sequence::create(finiteActionsOf(actions));
}

engine::Sequence* AISSequence::applySequenceWithTwoActions(engine::FiniteTimeAction* a1,
                                                           engine::FiniteTimeAction* a2) {
    return engine::Sequence::createWithTwoActions(a1, a2);
}
