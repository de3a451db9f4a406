/*
 * Plays actions one after another on a single target. The start time of each part is worked out in
 * init; update turns overall progress into seconds, closes the parts that are over and passes the
 * rest to the current one. A part is started only when its turn comes, so it reads the node as the
 * previous part left it.
 */
#include <engine/actions/Sequence.h>

#include <algorithm>

namespace engine {

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    return createAutoreleased<Sequence>(actions);
}

Sequence* Sequence::createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second) {
    return create(std::vector<FiniteTimeAction*>{first, second});
}

bool Sequence::init(const std::vector<FiniteTimeAction*>& actions) {
    double total = 0;
    for (FiniteTimeAction* action : actions) {
        // Null entries are skipped, but a list with nothing else in it makes init fail.
        if (!action) continue;
        actions_.emplace_back(action);
        // Durations of 1, 2 and 0.5 give starts of 0, 1 and 3 and a total of 3.5.
        starts_.push_back(total);
        total += action->getDuration();
    }
    if (actions_.empty()) return false;
    return initWithDuration(static_cast<float>(total));
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    running_ = 0;
    runningStarted_ = false;
}

void Sequence::stop() {
    // After an instant last part running_ is past the end, hence the range check.
    if (runningStarted_ && running_ < actions_.size()) actions_[running_]->stop();
    runningStarted_ = false;
    ActionInterval::stop();
}

void Sequence::update(float t) {
    if (!target_) return;
    const double now = static_cast<double>(t) * duration_;
    // At t = 0.5 of those 3.5 s, now is 1.75: part one is completed and part two gets (1.75 - 1) /
    // 2 = 0.375. Skipped parts still run to their end, in order.
    while (running_ < actions_.size()) {
        FiniteTimeAction* part = actions_[running_].get();
        if (!runningStarted_) {
            part->startWithTarget(target_);
            runningStarted_ = true;
        }
        const double start = starts_[running_];
        const double length = part->getDuration();
        const bool last = running_ + 1 == actions_.size();
        // The last part is left running (and stopped with the sequence) so that an overshooting
        // ease can carry it past its end and back; an instant part has nothing to carry.
        if (now >= start + length - boundaryTolerance(duration_) && (!last || length <= 0)) {
            part->update(1);
            if (!target_) return;  // a callback in the part stopped this sequence
            part->stop();
            ++running_;
            runningStarted_ = false;
            continue;
        }
        // At t = 1 the exact value is passed, as the division could miss it by a rounding error.
        if (length > 0) part->update(t == 1 ? 1.0f : static_cast<float>((now - start) / length));
        break;
    }
}

Sequence* Sequence::clone() const {
    std::vector<FiniteTimeAction*> copies;
    copies.reserve(actions_.size());
    for (const auto& part : actions_) copies.push_back(part->clone());
    return create(copies);
}

Sequence* Sequence::reverse() const {
    std::vector<FiniteTimeAction*> reversed;
    reversed.reserve(actions_.size());
    for (auto it = actions_.rbegin(); it != actions_.rend(); ++it) {
        FiniteTimeAction* part = (*it)->reverse();
        // One part that cannot be reversed makes the whole sequence irreversible.
        if (!part) return nullptr;
        reversed.push_back(part);
    }
    return create(reversed);
}

}  // namespace engine
