/*
 * Builds autoreleased waits; a wait played backwards is the same wait, so clone and reverse agree.
 */
#include <engine/actions/DelayTime.h>

namespace engine {

DelayTime* DelayTime::create(float duration) {
    return createAutoreleased<DelayTime>(duration);
}

DelayTime* DelayTime::clone() const {
    return create(duration_);
}

DelayTime* DelayTime::reverse() const {
    return create(duration_);
}

}  // namespace engine
