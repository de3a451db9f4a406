#include <engine/input/TouchDispatcher.h>

#include <algorithm>

namespace engine {

namespace {
// Lower values first; a newcomer goes in front of existing handlers of the same priority.
template <class Info>
bool goesBefore(const Info& newcomer, const Info& existing) {
    return newcomer.priority <= existing.priority;
}
}  // namespace

TouchDispatcher::TouchDispatcher()
    : targeted_(goesBefore<TargetedInfo>), standard_(goesBefore<StandardInfo>) {}

void TouchDispatcher::addTargetedDelegate(TargetedTouchDelegate* delegate, int priority,
                                          bool swallowsTouches) {
    targeted_.add(delegate, TargetedInfo{priority, swallowsTouches, {}});
}

void TouchDispatcher::addStandardDelegate(StandardTouchDelegate* delegate, int priority) {
    standard_.add(delegate, StandardInfo{priority});
}

void TouchDispatcher::removeDelegate(const TargetedTouchDelegate* delegate) {
    targeted_.remove(delegate);
}

void TouchDispatcher::removeDelegate(const StandardTouchDelegate* delegate) {
    standard_.remove(delegate);
}

void TouchDispatcher::removeAllDelegates() {
    targeted_.clear();
    standard_.clear();
}

void TouchDispatcher::touchesBegan(const std::vector<TouchPoint>& points) {
    // A finger whose end never arrived is cancelled first, so that whoever tracks it lets go.
    std::vector<RefPtr<Touch>> stale;
    for (const TouchPoint& point : points) {
        if (auto it = touches_.find(point.id); it != touches_.end()) {
            stale.push_back(it->second);
            touches_.erase(it);
        }
    }
    dispatch(Phase::Cancelled, stale);
    for (const auto& touch : stale) forgetClaims(touch.get());

    std::vector<RefPtr<Touch>> began;
    for (const TouchPoint& point : points) {
        RefPtr<Touch> touch(Touch::create(point.id, point.location));
        touches_[point.id] = touch;
        began.push_back(touch);
    }
    dispatch(Phase::Began, began);
}

void TouchDispatcher::touchesMoved(const std::vector<TouchPoint>& points) {
    std::vector<RefPtr<Touch>> moved;
    for (const TouchPoint& point : points) {
        auto it = touches_.find(point.id);
        if (it == touches_.end()) continue;
        it->second->moveTo(point.location);
        moved.push_back(it->second);
    }
    dispatch(Phase::Moved, moved);
}

void TouchDispatcher::touchesEnded(const std::vector<TouchPoint>& points) {
    std::vector<RefPtr<Touch>> ended;
    for (const TouchPoint& point : points) {
        auto it = touches_.find(point.id);
        if (it == touches_.end()) continue;
        it->second->moveTo(point.location);
        ended.push_back(it->second);
        touches_.erase(it);
    }
    dispatch(Phase::Ended, ended);
    for (const auto& touch : ended) forgetClaims(touch.get());
}

void TouchDispatcher::touchesCancelled(const std::vector<TouchPoint>& points) {
    std::vector<RefPtr<Touch>> cancelled;
    for (const TouchPoint& point : points) {
        auto it = touches_.find(point.id);
        if (it == touches_.end()) continue;
        it->second->moveTo(point.location);
        cancelled.push_back(it->second);
        touches_.erase(it);
    }
    dispatch(Phase::Cancelled, cancelled);
    for (const auto& touch : cancelled) forgetClaims(touch.get());
}

void TouchDispatcher::dispatch(Phase phase, const std::vector<RefPtr<Touch>>& touches) {
    if (touches.empty()) return;
    std::vector<Touch*> unswallowed;
    for (const auto& touch : touches)
        if (!dispatchTargeted(phase, touch.get())) unswallowed.push_back(touch.get());
    if (unswallowed.empty()) return;
    standard_.walk([&](auto& entry) {
        StandardTouchDelegate* delegate = entry.delegate;
        switch (phase) {
            case Phase::Began:
                delegate->touchesBegan(unswallowed);
                break;
            case Phase::Moved:
                delegate->touchesMoved(unswallowed);
                break;
            case Phase::Ended:
                delegate->touchesEnded(unswallowed);
                break;
            case Phase::Cancelled:
                delegate->touchesCancelled(unswallowed);
                break;
        }
        return true;
    });
}

bool TouchDispatcher::dispatchTargeted(Phase phase, Touch* touch) {
    bool swallowed = false;
    targeted_.walk([&](auto& entry) {
        TargetedTouchDelegate* delegate = entry.delegate;
        auto& claimed = entry.info.claimed;
        bool claims = false;
        if (phase == Phase::Began) {
            claims = delegate->touchBegan(touch);
            // A handler that unregistered inside touchBegan keeps no claim.
            if (claims && !entry.removed) claimed.push_back(touch);
        } else {
            claims = std::find(claimed.begin(), claimed.end(), touch) != claimed.end();
            if (claims) {
                switch (phase) {
                    case Phase::Moved:
                        delegate->touchMoved(touch);
                        break;
                    case Phase::Ended:
                        delegate->touchEnded(touch);
                        break;
                    case Phase::Cancelled:
                        delegate->touchCancelled(touch);
                        break;
                    case Phase::Began:
                        break;
                }
            }
        }
        if (claims && entry.info.swallows) {
            swallowed = true;
            return false;
        }
        return true;
    });
    return swallowed;
}

void TouchDispatcher::forgetClaims(const Touch* touch) {
    for (auto& entry : targeted_.entries()) std::erase(entry.info.claimed, touch);
}

}  // namespace engine
