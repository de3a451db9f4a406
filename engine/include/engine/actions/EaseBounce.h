#pragma once
// Bounce eases: the value falls onto its end and bounces there (out), or leaves its start that way
// (in); it never leaves [0, 1]. The EaseBounce base on its own passes time through unchanged.

#include <engine/actions/ActionEase.h>

namespace engine {

class EaseBounce : public ActionEase {
public:
    static EaseBounce* create(ActionInterval* action);
    float ease(float t) const override { return t; }
    EaseBounce* clone() const override;
    EaseBounce* reverse() const override;
};

class EaseBounceIn : public EaseBounce {
public:
    static EaseBounceIn* create(ActionInterval* action);
    float ease(float t) const override;
    EaseBounceIn* clone() const override;
    EaseBounce* reverse() const override;  // EaseBounceOut
};

class EaseBounceOut : public EaseBounce {
public:
    static EaseBounceOut* create(ActionInterval* action);
    float ease(float t) const override;
    EaseBounceOut* clone() const override;
    EaseBounce* reverse() const override;  // EaseBounceIn
};

class EaseBounceInOut : public EaseBounce {
public:
    static EaseBounceInOut* create(ActionInterval* action);
    float ease(float t) const override;
    EaseBounceInOut* clone() const override;
    EaseBounceInOut* reverse() const override;
};

}  // namespace engine
