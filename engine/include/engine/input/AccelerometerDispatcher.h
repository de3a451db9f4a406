/*
 * Registration and queries all go through one DelegateList, whose walk state lets delegates be
 * added or removed while a report is being handed out.
 */
#pragma once
// Hands every accelerometer report to every registered delegate, in order of registration.

#include <engine/input/Acceleration.h>
#include <engine/input/DelegateList.h>

#include <cstddef>

namespace engine {

class AccelerometerDispatcher {
public:
    void addDelegate(AccelerometerDelegate* delegate) { delegates_.add(delegate); }
    // Needed before a delegate is destroyed, as the list keeps plain pointers.
    void removeDelegate(const AccelerometerDelegate* delegate) { delegates_.remove(delegate); }
    void removeAllDelegates() { delegates_.clear(); }

    void dispatch(const Acceleration& acceleration);

    bool isDispatching() const { return delegates_.isWalking(); }
    bool hasDelegate(const AccelerometerDelegate* delegate) const { return delegates_.contains(delegate); }
    // Two live delegates plus one added mid-walk count as 3.
    std::size_t delegateCount() const { return delegates_.size(); }

private:
    // Built without a Before, so insert() appends.
    DelegateList<AccelerometerDelegate> delegates_;
};

}  // namespace engine
