/*
 * Remaps the progress of a wrapped interval action along an exponential curve, with one class for
 * each placement of the slow part.
 */
#pragma once
// Exponential eases (see ease::exponentialIn for the exact curve).

#include <engine/actions/ActionEase.h>

namespace engine {

class EaseExponentialIn : public ActionEase {
public:
    static EaseExponentialIn* create(ActionInterval* action);
    float ease(float t) const override;
    EaseExponentialIn* clone() const override;
    ActionEase* reverse() const override;  // EaseExponentialOut
};

class EaseExponentialOut : public ActionEase {
public:
    static EaseExponentialOut* create(ActionInterval* action);
    float ease(float t) const override;
    EaseExponentialOut* clone() const override;
    ActionEase* reverse() const override;  // EaseExponentialIn
};

class EaseExponentialInOut : public ActionEase {
public:
    static EaseExponentialInOut* create(ActionInterval* action);
    float ease(float t) const override;
    EaseExponentialInOut* clone() const override;
    // Reversal keeps the type here, while In and Out swap: an in-out curve played backwards is
    // again in-out, since its halves mirror each other about the midpoint.
    EaseExponentialInOut* reverse() const override;
};

}  // namespace engine
