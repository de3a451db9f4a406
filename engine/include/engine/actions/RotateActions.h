#pragma once
// Turns the target, in degrees, clockwise positive.

#include <engine/actions/ActionInterval.h>

namespace engine {

// Turns by the plain difference between the target angle and the angle at start, without folding
// it into one turn: from 0 to 360 is a full turn, from 90 to 450 too, from 360 to 360 none.
class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float duration, float degrees);
    bool init(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    RotateTo* clone() const override;

private:
    float end_ = 0;
    float start_ = 0;
};

// Adds its turn on top of whatever else turns the node meanwhile.
class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float degrees);
    bool init(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    RotateBy* clone() const override;
    RotateBy* reverse() const override;

private:
    float delta_ = 0;
    float start_ = 0;
    float previous_ = 0;
};

}  // namespace engine
