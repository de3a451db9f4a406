/*
 * Plays actions one after another on a single timeline. init() gives each part a start offset, and
 * update() walks forward from the running part, starting, finishing and stopping parts as time
 * passes them. A sequence of tweens alone can also be looped through stepTweensForever(), which
 * follows the same walk in updateTweens() but caches the running part and the time thresholds.
 * Both walks share running_ and runningStarted_, which startWithTarget() resets.
 */
#include "DirectCall.h"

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
        // Null entries are dropped. Durations 1, 0 and 2 give starts 0, 1 and 1 and a total of 3.
        if (!action) continue;
        parts_.push_back(Part{RefPtr<FiniteTimeAction>(action), total, partKindOf(action)});
        total += action->getDuration();
    }
    if (parts_.empty()) return false;
    tweensOnly_ =
        std::all_of(parts_.begin(), parts_.end(), [](const Part& p) { return p.kind == PartKind::Tween; });
    return initWithDuration(static_cast<float>(total));
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // No part is started here; the first update starts part 0, so each part starts only when the
    // walk reaches it.
    running_ = 0;
    runningStarted_ = false;
    runningTween_ = nullptr;
}

void Sequence::stop() {
    // running_ can be past the end here, since an instant last part is finished and stopped by the
    // walk itself.
    if (runningStarted_ && running_ < parts_.size())
        detail::stopPart(*parts_[running_].action, parts_[running_].kind);
    runningStarted_ = false;
    runningTween_ = nullptr;
    ActionInterval::stop();
}

void Sequence::update(float t) {
    if (!target_) return;
    runningTween_ = nullptr;  // this walk moves through the parts without it
    const double now = static_cast<double>(t) * duration_;
    // With parts of 1 s and 2 s, a jump to t 0.5 gives now 1.5: the first part is finished at 1
    // and stopped, then the second is started and updated to 0.25.
    while (running_ < parts_.size()) {
        const Part& running = parts_[running_];
        FiniteTimeAction& part = *running.action;
        if (!runningStarted_) {
            detail::startPart(part, running.kind, target_);
            runningStarted_ = true;
        }
        const double start = running.start;
        const double length = part.getDuration();
        const bool last = running_ + 1 == parts_.size();
        // The last part is left running (and stopped with the sequence) so that an overshooting
        // ease can carry it past its end and back; an instant part has nothing to carry.
        if (now >= start + length - boundaryTolerance(duration_) && (!last || length <= 0)) {
            detail::updatePart(part, running.kind, 1);
            if (!target_) return;  // a callback in the part stopped this sequence
            detail::stopPart(part, running.kind);
            ++running_;
            runningStarted_ = false;
            continue;
        }
        // An instant part whose time has not come is started but not updated, which also avoids
        // dividing by zero.
        if (length > 0)
            detail::updatePart(part, running.kind,
                               t == 1 ? 1.0f : static_cast<float>((now - start) / length));
        break;
    }
}

void Sequence::cacheThresholds() {
    thresholdsFor_ = duration_;
    tolerance_ = boundaryTolerance(duration_);
    // The end counts as reached slightly early, by the tolerance, so rounding in the summed frame
    // times cannot hold back a restart.
    doneAt_ = static_cast<double>(duration_) - tolerance_;
}

// Call this only when all parts are tweens, because updateTweens() casts each part without
// checking its kind.
void Sequence::stepTweensForever(float dt) {
    // Kept in a local because stopping clears target_, and the restart below needs the node again.
    Node* const target = target_;
    if (!target) return;
    if (duration_ != thresholdsFor_) cacheThresholds();
    // advance() and isDone(), on the cached thresholds.
    stepped_ = true;
    elapsed_ += dt > 0 ? dt : 0.0f;
    const double duration = duration_;
    updateTweens(duration > 0 && elapsed_ < doneAt_ ? static_cast<float>(elapsed_ / duration) : 1.0f);
    while (elapsed_ >= doneAt_) {
        const double over = elapsed_ - duration;
        stop();
        startWithTarget(target);
        if (duration <= 0) break;  // once per step; looping here would never end
        stepped_ = true;
        // The end may be reached up to tolerance_ before duration, which makes over negative; a
        // new run must not begin with negative time.
        elapsed_ += static_cast<float>(std::max(0.0, over));
        updateTweens(elapsed_ < doneAt_ ? static_cast<float>(elapsed_ / duration) : 1.0f);
    }
}

void Sequence::updateTweens(float t) {
    if (!target_) return;
    const double now = static_cast<double>(t) * duration_;
    const double tolerance = tolerance_;
    for (;;) {
        // The part's pointer, start and last flag are looked up only when the walk enters a part;
        // later frames within it reuse them. stop(), startWithTarget() and update() clear the
        // pointer, since each may leave it out of step with running_.
        if (!runningTween_) {
            if (running_ >= parts_.size()) return;
            const Part& running = parts_[running_];
            runningTween_ = &static_cast<TweenAction&>(*running.action);
            runningStart_ = running.start;
            runningLast_ = running_ + 1 == parts_.size();
            if (!runningStarted_) {
                runningTween_->startWithTarget(target_);
                runningStarted_ = true;
            }
        }
        TweenAction& part = *runningTween_;
        const double length = part.getDuration();
        // Same rule as in update(): the last part stays open unless it is instant.
        if (now >= runningStart_ + length - tolerance && (!runningLast_ || length <= 0)) {
            part.update(1);
            part.stop();
            ++running_;
            runningStarted_ = false;
            runningTween_ = nullptr;
            continue;
        }
        if (length > 0) part.update(t == 1 ? 1.0f : static_cast<float>((now - runningStart_) / length));
        return;
    }
}

Sequence* Sequence::clone() const {
    std::vector<FiniteTimeAction*> copies;
    copies.reserve(parts_.size());
    for (const Part& part : parts_) copies.push_back(part.action->clone());
    return create(copies);
}

Sequence* Sequence::reverse() const {
    std::vector<FiniteTimeAction*> reversed;
    reversed.reserve(parts_.size());
    for (auto it = parts_.rbegin(); it != parts_.rend(); ++it) {
        FiniteTimeAction* part = it->action->reverse();
        // One part without a reverse makes the whole sequence irreversible, rather than leaving a
        // gap.
        if (!part) return nullptr;
        reversed.push_back(part);
    }
    return create(reversed);
}

}  // namespace engine
