#pragma once
// Hands the host's touches to the handlers. Targeted handlers come first, lower priority value first;
// among equal priorities the most recently registered goes first, so a popup registered on top of a
// full-window menu gets the first pick. A targeted handler that claims a touch gets its later phases,
// and if it swallows, no one after it sees that touch. Standard handlers then get, by the same order,
// the touches nobody swallowed.

#include <engine/base/Geometry.h>
#include <engine/base/Ref.h>
#include <engine/input/DelegateList.h>
#include <engine/input/Touch.h>
#include <engine/input/TouchDelegate.h>

#include <cstddef>
#include <map>
#include <memory>
#include <span>
#include <vector>

namespace engine {

// One finger's report in design points.
struct TouchPoint {
    int id = 0;
    Vec2 location;
};

class TouchDispatcher {
public:
    TouchDispatcher();
    TouchDispatcher(const TouchDispatcher&) = delete;
    TouchDispatcher& operator=(const TouchDispatcher&) = delete;

    // Registering a delegate that is already registered keeps the first registration.
    void addTargetedDelegate(TargetedTouchDelegate* delegate, int priority, bool swallowsTouches);
    void addStandardDelegate(StandardTouchDelegate* delegate, int priority);
    void removeDelegate(const TargetedTouchDelegate* delegate);
    void removeDelegate(const StandardTouchDelegate* delegate);
    void removeAllDelegates();

    void touchesBegan(std::span<const TouchPoint> points);
    void touchesMoved(std::span<const TouchPoint> points);
    void touchesEnded(std::span<const TouchPoint> points);
    void touchesCancelled(std::span<const TouchPoint> points);
    void touchesBegan(const std::vector<TouchPoint>& points) {
        touchesBegan(std::span<const TouchPoint>(points));
    }
    void touchesMoved(const std::vector<TouchPoint>& points) {
        touchesMoved(std::span<const TouchPoint>(points));
    }
    void touchesEnded(const std::vector<TouchPoint>& points) {
        touchesEnded(std::span<const TouchPoint>(points));
    }
    void touchesCancelled(const std::vector<TouchPoint>& points) {
        touchesCancelled(std::span<const TouchPoint>(points));
    }

    bool isDispatching() const { return targeted_.isWalking() || standard_.isWalking(); }
    std::size_t targetedHandlerCount() const { return targeted_.size(); }
    std::size_t standardHandlerCount() const { return standard_.size(); }
    bool hasTargetedDelegate(const TargetedTouchDelegate* delegate) const {
        return targeted_.contains(delegate);
    }
    bool hasStandardDelegate(const StandardTouchDelegate* delegate) const {
        return standard_.contains(delegate);
    }
    // Fingers currently down.
    std::size_t activeTouchCount() const { return touches_.size(); }

private:
    enum class Phase { Began, Moved, Ended, Cancelled };

    struct TargetedInfo {
        int priority = 0;
        bool swallows = false;
        std::vector<const Touch*> claimed;
    };
    struct StandardInfo {
        int priority = 0;
    };

    // Buffers for one dispatch, kept from frame to frame so that steady input allocates nothing;
    // a dispatch inside a handler's call-back takes the next set.
    struct Buffers {
        std::vector<RefPtr<Touch>> touches;
        std::vector<Touch*> unswallowed;
    };
    class BufferLease;

    void dispatch(Phase phase, const std::vector<RefPtr<Touch>>& touches);
    // True when a claiming handler swallowed the touch.
    bool dispatchTargeted(Phase phase, Touch* touch);
    void forgetClaims(const Touch* touch);

    DelegateList<TargetedTouchDelegate, TargetedInfo> targeted_;
    DelegateList<StandardTouchDelegate, StandardInfo> standard_;
    std::map<int, RefPtr<Touch>> touches_;
    std::vector<std::unique_ptr<Buffers>> buffers_;
    std::size_t buffersInUse_ = 0;
};

}  // namespace engine
