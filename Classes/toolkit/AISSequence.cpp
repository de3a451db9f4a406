#include "toolkit/AISSequence.h"

#include <cstdarg>

engine::Sequence* AISSequence::applySequence(engine::FiniteTimeAction* a1, ...) {
    std::va_list rest;
    va_start(rest, a1);
    engine::Sequence* sequence = engine::Sequence::createWithVariableList(a1, rest);
    va_end(rest);
    return sequence;
}
