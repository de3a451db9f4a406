#pragma once
// Elastic eases: a decaying oscillation of the given period (0.3 by default, for in-out too). The
// EaseElastic base on its own only carries the period and passes time through unchanged.

#include <engine/actions/ActionEase.h>
#include <engine/actions/EaseCurves.h>

namespace engine {

class EaseElastic : public ActionEase {
public:
    static EaseElastic* create(ActionInterval* action, float period = ease::kElasticPeriod);
    bool init(ActionInterval* action, float period = ease::kElasticPeriod);
    float ease(float t) const override { return t; }
    EaseElastic* clone() const override;
    EaseElastic* reverse() const override;

    float getPeriod() const { return period_; }
    void setPeriod(float period) { period_ = period; }

protected:
    float period_ = ease::kElasticPeriod;
};

class EaseElasticIn : public EaseElastic {
public:
    static EaseElasticIn* create(ActionInterval* action, float period = ease::kElasticPeriod);
    float ease(float t) const override;
    EaseElasticIn* clone() const override;
    EaseElastic* reverse() const override;  // EaseElasticOut
};

class EaseElasticOut : public EaseElastic {
public:
    static EaseElasticOut* create(ActionInterval* action, float period = ease::kElasticPeriod);
    float ease(float t) const override;
    EaseElasticOut* clone() const override;
    EaseElastic* reverse() const override;  // EaseElasticIn
};

class EaseElasticInOut : public EaseElastic {
public:
    static EaseElasticInOut* create(ActionInterval* action, float period = ease::kElasticPeriod);
    float ease(float t) const override;
    EaseElasticInOut* clone() const override;
    EaseElasticInOut* reverse() const override;
};

}  // namespace engine
