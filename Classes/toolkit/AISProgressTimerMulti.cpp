/*
 * Swaps a bar's picture as its percentage moves through ranges. States are kept in the order they
 * were added, and current_ is an index into them or -1; setPercentage searches again only after
 * the current range is left.
 */
#include "toolkit/AISProgressTimerMulti.h"

#include <engine/scene/Sprite.h>

AISProgressTimerMulti* AISProgressTimerMulti::create(const char* file) {
    return engine::createAutoreleased<AISProgressTimerMulti>(file);
}

bool AISProgressTimerMulti::init(const char* file) {
    if (!file || !ProgressTimer::init(engine::Sprite::create(file))) return false;
    setType(Type::Bar);
    setMidpoint(engine::Vec2(0, 0.5f));
    setBarChangeRate(engine::Vec2(1, 0));
    return true;
}

// A null picture is stored as empty: the state can become current but keeps the picture already
// shown.
void AISProgressTimerMulti::addState(float low, float high, const char* picture, int id) {
    states_.push_back(State{low, high, picture ? picture : "", id});
    if (current_ < 0) enterStateFor(getPercentage());
}

bool AISProgressTimerMulti::inState(int index, float percentage) const {
    // Ranges may share an end: with 0 to 50 and 50 to 100, a fall from 80 to 50 stays in the
    // second.
    if (index < 0) return false;
    const State& state = states_[static_cast<std::size_t>(index)];
    return percentage >= state.low && percentage <= state.high;
}

void AISProgressTimerMulti::setPercentage(float percentage) {
    ProgressTimer::setPercentage(percentage);
    // Tests the value the base class now holds, not the argument.
    if (!inState(current_, getPercentage())) enterStateFor(getPercentage());
}

void AISProgressTimerMulti::enterStateFor(float percentage) {
    for (int i = 0; i < static_cast<int>(states_.size()); ++i) {
        if (!inState(i, percentage)) continue;
        if (i == current_) return;
        current_ = i;
        const State& state = states_[static_cast<std::size_t>(i)];
        if (!state.picture.empty()) setSprite(engine::Sprite::create(state.picture));
        return;
    }
    // Outside every range: the last picture stays, but no state is current any more.
    current_ = -1;
}
