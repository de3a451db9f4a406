#pragma once
// Changes a ProgressTimer's percentage over time. On any other target they do nothing.

#include <engine/actions/ActionInterval.h>

namespace engine {

class ProgressTimer;

// From the percentage at start to the given one.
class ProgressTo : public ActionInterval {
public:
    static ProgressTo* create(float duration, float percentage);
    bool init(float duration, float percentage);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    ProgressTo* clone() const override;

private:
    ProgressTimer* timer_ = nullptr;  // the target, when it is a progress timer
    float from_ = 0;
    float to_ = 0;
};

class ProgressFromTo : public ActionInterval {
public:
    static ProgressFromTo* create(float duration, float from, float to);
    bool init(float duration, float from, float to);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    ProgressFromTo* clone() const override;
    // From the end back to the start.
    ProgressFromTo* reverse() const override;

private:
    ProgressTimer* timer_ = nullptr;
    float from_ = 0;
    float to_ = 0;
};

}  // namespace engine
