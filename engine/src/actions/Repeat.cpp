/*
 * Runs one inner action over and over, either a set number of times on a normalized timeline or
 * without end from frame deltas. Repeat lasts the inner duration times its count; its update()
 * turns t into periods and starts, finishes and stops the inner action for each one. RepeatForever
 * has no such timeline: step() advances the inner action and restarts it with the time left over.
 * Both need startWithTarget() before they do anything, and both reach the inner action through the
 * kind recorded in init().
 */
#include "DirectCall.h"

#include <engine/actions/Repeat.h>

#include <algorithm>

namespace engine {

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
    return createAutoreleased<Repeat>(action, times);
}

bool Repeat::init(FiniteTimeAction* action, unsigned times) {
    if (!action) return false;
    inner_.reset(action);
    kind_ = partKindOf(action);
    times_ = times;
    // Three runs of a 0.5 s action make a 1.5 s interval. With times 0 the duration is 0 and the
    // loop in update() never runs.
    return initWithDuration(action->getDuration() * static_cast<float>(times));
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    completed_ = 0;
    innerRunning_ = false;
}

void Repeat::stop() {
    // Between periods update() has already stopped the inner action, so it is stopped here only if
    // a period is open.
    if (innerRunning_) detail::stopPart(*inner_, kind_);
    innerRunning_ = false;
    ActionInterval::stop();
}

void Repeat::update(float t) {
    if (!target_) return;
    // Time in periods of the inner action.
    const double now = static_cast<double>(t) * times_;
    const bool instant = inner_->getDuration() <= 0;
    // One long frame may cross several periods. With times_ 3 and t going from 0.2 to 0.9, now
    // jumps from 0.6 to 2.7: periods one and two are finished at 1 and stopped, and the third is
    // started and left at 0.7.
    while (completed_ < times_) {
        if (!innerRunning_) {
            detail::startPart(*inner_, kind_, target_);
            innerRunning_ = true;
        }
        const bool last = completed_ + 1 == times_;
        const double local = (last && t == 1) ? 1.0 : now - completed_;
        // As in a sequence, the last period stays open for overshooting eases.
        if (local >= 1 - boundaryTolerance(times_) && (!last || instant)) {
            detail::updatePart(*inner_, kind_, 1);
            if (!target_) return;  // a callback in the action stopped this repeat
            detail::stopPart(*inner_, kind_);
            innerRunning_ = false;
            ++completed_;
            continue;
        }
        if (!instant) detail::updatePart(*inner_, kind_, static_cast<float>(local));
        break;
    }
}

Repeat* Repeat::clone() const {
    return create(inner_->clone(), times_);
}

Repeat* Repeat::reverse() const {
    FiniteTimeAction* back = inner_->reverse();
    return back ? create(back, times_) : nullptr;
}

RepeatForever* RepeatForever::create(ActionInterval* action) {
    return createAutoreleased<RepeatForever>(action);
}

bool RepeatForever::init(ActionInterval* action) {
    if (!action) return false;
    inner_.reset(action);
    kind_ = partKindOf(action);
    selfContained_ = kind_ == PartKind::Tween ||
                     (kind_ == PartKind::Sequence && static_cast<Sequence*>(action)->isTweensOnly());
    return true;
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    detail::startPart(*inner_, kind_, target);
}

void RepeatForever::stop() {
    // No running flag is needed as in Repeat, because startWithTarget() starts the inner action at
    // once.
    detail::stopPart(*inner_, kind_);
    Action::stop();
}

Sequence* RepeatForever::getTweenLoop() const {
    return selfContained_ && kind_ == PartKind::Sequence ? static_cast<Sequence*>(inner_.get()) : nullptr;
}

void RepeatForever::step(float dt) {
    if (!target_) return;
    // A sequence made only of tweens loops inside itself, restart included, so the generic
    // stepping below is skipped for it.
    if (Sequence* loop = getTweenLoop()) {
        loop->stepTweensForever(dt);
        return;
    }
    detail::asKind(*inner_, kind_, [&](auto& inner) {
        inner.step(dt);
        // target_ is cleared when a callback inside the step stopped this action.
        while (target_ && inner.isDone()) {
            // If a 0.5 s inner action has reached 0.6 s, the new run is stepped by the remaining
            // 0.1 s, so the loop does not lose time at each restart.
            const double over = inner.getElapsed() - inner.getDuration();
            inner.stop();
            inner.startWithTarget(target_);
            if (inner.getDuration() <= 0) break;  // once per step; looping here would never end
            inner.step(static_cast<float>(std::max(0.0, over)));
        }
    });
}

RepeatForever* RepeatForever::clone() const {
    return create(inner_->clone());
}

RepeatForever* RepeatForever::reverse() const {
    ActionInterval* back = inner_->reverse();
    return back ? create(back) : nullptr;
}

}  // namespace engine
