/*
 * Offers one factory struct for each ease, all called through applyAction, so changing the ease at
 * a call means changing the struct's name and, for some, the second argument. The suffix tells
 * where the effect falls: In at the start, Out at the end, InOut at both.
 */
#pragma once
// The eases besides AISEaseBackOut: each wraps an action and changes its pace.

#include <engine/actions/EaseBack.h>
#include <engine/actions/EaseBounce.h>
#include <engine/actions/EaseCurves.h>
#include <engine/actions/EaseElastic.h>
#include <engine/actions/EaseRate.h>

// Draws back a little behind the start before going forward.
struct AISEaseBackIn {
    static engine::EaseBackIn* applyAction(engine::ActionInterval* action);
};

// Draws back at the start and also overshoots the end before settling.
struct AISEaseBackInOut {
    static engine::EaseBackInOut* applyAction(engine::ActionInterval* action);
};

// With a rate above 1 it starts slowly and speeds up.
struct AISEaseIn {
    static engine::EaseIn* applyAction(engine::ActionInterval* action, float rate);
};

// With a rate above 1 it starts fast and slows down.
struct AISEaseOut {
    static engine::EaseOut* applyAction(engine::ActionInterval* action, float rate);
};

// With a rate above 1 it is slow at both ends and fastest midway.
struct AISEaseInOut {
    static engine::EaseInOut* applyAction(engine::ActionInterval* action, float rate);
};

struct AISEaseElastic {
    static engine::EaseElastic* applyAction(engine::ActionInterval* action,
                                            float period = engine::ease::kElasticPeriod);
};

// Swings about the start with growing strength, then shoots to the end.
struct AISEaseElasticIn {
    static engine::EaseElasticIn* applyAction(engine::ActionInterval* action,
                                              float period = engine::ease::kElasticPeriod);
};

// Shoots past the end and swings about it until it settles.
struct AISEaseElasticOut {
    static engine::EaseElasticOut* applyAction(engine::ActionInterval* action,
                                               float period = engine::ease::kElasticPeriod);
};

struct AISEaseElasticInOut {
    static engine::EaseElasticInOut* applyAction(engine::ActionInterval* action,
                                                 float period = engine::ease::kElasticPeriod);
};

struct AISEaseBounce {
    static engine::EaseBounce* applyAction(engine::ActionInterval* action);
};

struct AISEaseBounceIn {
    static engine::EaseBounceIn* applyAction(engine::ActionInterval* action);
};

// Reaches the end early and rebounds from it in shrinking hops.
struct AISEaseBounceOut {
    static engine::EaseBounceOut* applyAction(engine::ActionInterval* action);
};

struct AISEaseBounceInOut {
    static engine::EaseBounceInOut* applyAction(engine::ActionInterval* action);
};
