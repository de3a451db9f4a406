/*
 * Tracks a Touch for each finger that is down and delivers its phases to handlers, targeted ones
 * first and standard ones with what is left. A targeted handler claims a touch by returning true
 * from touchBegan and gets the later phases of claimed touches only; if it also swallows, handlers
 * behind it don't see the touch. Ended and cancelled touches leave touches_ before the handlers
 * run, but their claims are cleared afterwards, as the delivery looks them up. Working lists come
 * from a stack of reusable buffers.
 */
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

// Lends one Buffers set for a scope. If a handler calls back into the dispatcher, the nested call
// takes the next set instead of overwriting the one being walked. Leases must end in reverse
// order, which scoped objects guarantee.
class TouchDispatcher::BufferLease {
public:
    explicit BufferLease(TouchDispatcher& dispatcher) : dispatcher_(dispatcher) {
        if (dispatcher.buffersInUse_ == dispatcher.buffers_.size())
            dispatcher.buffers_.push_back(std::make_unique<Buffers>());
        // The pointer stays valid when a nested lease grows buffers_, since the vector holds
        // unique_ptrs.
        buffers_ = dispatcher.buffers_[dispatcher.buffersInUse_++].get();
        buffers_->touches.clear();
        buffers_->unswallowed.clear();
    }
    ~BufferLease() {
        // Drops the references now, so finished touches aren't kept alive until the buffer's next
        // use.
        buffers_->touches.clear();
        --dispatcher_.buffersInUse_;
    }
    BufferLease(const BufferLease&) = delete;
    BufferLease& operator=(const BufferLease&) = delete;
    Buffers& operator*() const { return *buffers_; }
    Buffers* operator->() const { return buffers_; }

private:
    TouchDispatcher& dispatcher_;
    Buffers* buffers_;
};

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

void TouchDispatcher::touchesBegan(std::span<const TouchPoint> points) {
    // A finger whose end never arrived is cancelled first, so that whoever tracks it lets go.
    {
        BufferLease stale(*this);
        for (const TouchPoint& point : points) {
            if (auto it = touches_.find(point.id); it != touches_.end()) {
                // The buffer's reference keeps the touch alive once the map entry is gone.
                stale->touches.push_back(it->second);
                touches_.erase(it);
            }
        }
        dispatch(Phase::Cancelled, stale->touches);
        // Must follow dispatch(): touchCancelled only goes to handlers whose claim is still
        // recorded.
        for (const auto& touch : stale->touches) forgetClaims(touch.get());
    }

    BufferLease began(*this);
    for (const TouchPoint& point : points) {
        RefPtr<Touch> touch(Touch::create(point.id, point.location));
        touches_[point.id] = touch;
        began->touches.push_back(touch);
    }
    dispatch(Phase::Began, began->touches);
}

void TouchDispatcher::touchesMoved(std::span<const TouchPoint> points) {
    BufferLease moved(*this);
    for (const TouchPoint& point : points) {
        auto it = touches_.find(point.id);
        // Fingers without a recorded start are ignored.
        if (it == touches_.end()) continue;
        it->second->moveTo(point.location);
        moved->touches.push_back(it->second);
    }
    dispatch(Phase::Moved, moved->touches);
}

void TouchDispatcher::touchesEnded(std::span<const TouchPoint> points) {
    BufferLease ended(*this);
    for (const TouchPoint& point : points) {
        auto it = touches_.find(point.id);
        if (it == touches_.end()) continue;
        it->second->moveTo(point.location);
        ended->touches.push_back(it->second);
        // Removed before the dispatch, so a handler that starts a touch with the same id gets a
        // fresh entry that this call doesn't erase.
        touches_.erase(it);
    }
    dispatch(Phase::Ended, ended->touches);
    for (const auto& touch : ended->touches) forgetClaims(touch.get());
}

void TouchDispatcher::touchesCancelled(std::span<const TouchPoint> points) {
    BufferLease cancelled(*this);
    for (const TouchPoint& point : points) {
        auto it = touches_.find(point.id);
        if (it == touches_.end()) continue;
        it->second->moveTo(point.location);
        cancelled->touches.push_back(it->second);
        touches_.erase(it);
    }
    dispatch(Phase::Cancelled, cancelled->touches);
    for (const auto& touch : cancelled->touches) forgetClaims(touch.get());
}

// Standard handlers get the remaining touches as one batch. With two touches of which the first is
// swallowed, they receive a list of just the second, and if both are swallowed they aren't called.
void TouchDispatcher::dispatch(Phase phase, const std::vector<RefPtr<Touch>>& touches) {
    if (touches.empty()) return;
    // Takes a lease of its own, as touches refers to the list in the caller's buffer.
    BufferLease lease(*this);
    std::vector<Touch*>& unswallowed = lease->unswallowed;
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

// Offers one touch to the targeted handlers in turn and returns true once a claiming handler
// swallows it. A claim without swallowing lets the walk go on, so several handlers can hold the
// same touch.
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
            // Later phases don't ask the handler again; its claim list decides.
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
            // False ends the walk.
            return false;
        }
        return true;
    });
    return swallowed;
}

// Claims are bare pointers, so a left-over one could match a later Touch allocated at the same
// address.
void TouchDispatcher::forgetClaims(const Touch* touch) {
    for (auto& entry : targeted_.entries()) std::erase(entry.info.claimed, touch);
}

}  // namespace engine
