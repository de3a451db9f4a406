/*
 * Runs several actions at the same time on one target, lasting as long as the longest. All parts
 * start together; update gives each its own progress and stops the shorter ones as they end, with
 * finished_ recording by index which parts no longer need a stop.
 */
#include <engine/actions/DelayTime.h>
#include <engine/actions/Sequence.h>
#include <engine/actions/Spawn.h>

#include <algorithm>

namespace engine {

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
    return createAutoreleased<Spawn>(actions);
}

Spawn* Spawn::createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second) {
    return create(std::vector<FiniteTimeAction*>{first, second});
}

bool Spawn::init(const std::vector<FiniteTimeAction*>& actions) {
    float longest = 0;
    for (FiniteTimeAction* action : actions) {
        if (!action) continue;
        actions_.emplace_back(action);
        longest = std::max(longest, action->getDuration());
    }
    if (actions_.empty()) return false;
    // Stays parallel to actions_, one entry for each part that was kept.
    finished_.assign(actions_.size(), 0);
    return initWithDuration(longest);
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    std::fill(finished_.begin(), finished_.end(), 0);
    for (const auto& part : actions_) part->startWithTarget(target);
}

void Spawn::stop() {
    for (std::size_t i = 0; i < actions_.size(); ++i) {
        // Parts that ended early were already stopped in update and must not be stopped twice.
        if (!finished_[i]) actions_[i]->stop();
        finished_[i] = 1;
    }
    ActionInterval::stop();
}

void Spawn::update(float t) {
    if (!target_) return;
    const double now = static_cast<double>(t) * duration_;
    const double tolerance = boundaryTolerance(duration_);
    // With parts of 1 s and 4 s, t = 0.125 is 0.5 s: the short part gets 0.5 and the long one
    // 0.125. At t = 0.25 the short part is finished.
    for (std::size_t i = 0; i < actions_.size(); ++i) {
        if (finished_[i]) continue;
        FiniteTimeAction* part = actions_[i].get();
        const double length = part->getDuration();
        if (length >= duration_) {
            // A longest part shares the spawn's clock, overshoot included.
            part->update(t);
        } else if (now >= length - tolerance) {
            part->update(1);
            if (!target_) return;  // a callback in the part stopped this spawn
            part->stop();
            finished_[i] = 1;
        } else if (length > 0) {
            part->update(static_cast<float>(now / length));
        }
        // The updates above can also run a callback that stops this spawn, so no further part may
        // be touched.
        if (!target_) return;
    }
}

Spawn* Spawn::clone() const {
    std::vector<FiniteTimeAction*> copies;
    copies.reserve(actions_.size());
    for (const auto& part : actions_) copies.push_back(part->clone());
    return create(copies);
}

Spawn* Spawn::reverse() const {
    std::vector<FiniteTimeAction*> reversed;
    reversed.reserve(actions_.size());
    for (const auto& part : actions_) {
        FiniteTimeAction* back = part->reverse();
        if (!back) return nullptr;
        // Shorter parts end early going forwards, so backwards they must start late. A 1 s part in
        // a 4 s spawn waits 3 s first, which mirrors the original timing.
        if (back->getDuration() < duration_)
            back = Sequence::createWithTwoActions(DelayTime::create(duration_ - back->getDuration()), back);
        reversed.push_back(back);
    }
    return create(reversed);
}

}  // namespace engine
