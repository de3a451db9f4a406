#pragma once
// Does nothing for its duration: a pause inside a sequence.

#include <engine/actions/ActionInterval.h>

namespace engine {

class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration);
    bool init(float duration) { return initWithDuration(duration); }
    DelayTime* clone() const override;
    DelayTime* reverse() const override;
};

}  // namespace engine
