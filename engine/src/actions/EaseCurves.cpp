/*
 * Maps linear progress to eased progress for the Ease actions. The public functions take a float,
 * compute in double and return through pinned, which fixes the results at 0 and 1. Out curves
 * other than rateOut are mirrors of their In curves, and InOut curves join two half-size pieces at
 * 0.5.
 */
#include <engine/actions/EaseCurves.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::ease {

namespace {
// The curves are evaluated in double; the ends are pinned so that no rounding moves them.
float pinned(float t, double value) {
    // Times outside 0 to 1 still go through the formula. Without the pin, elasticIn with period
    // 0.3 would start at about -0.0005 instead of 0.
    if (t == 0) return 0;
    if (t == 1) return 1;
    return static_cast<float>(value);
}

constexpr double kExpFloor = 1.0 / 1024;  // 2^-10, the value of 2^(10 (t - 1)) at t = 0

// Subtracting the floor and rescaling makes the curve run from 0 to 1 rather than from 1/1024;
// expIn(0.5) is about 0.0303.
double expIn(double t) {
    return (std::exp2(10 * (t - 1)) - kExpFloor) / (1 - kExpFloor);
}
double expOut(double t) {
    return (1 - std::exp2(-10 * t)) / (1 - kExpFloor);
}

// Four parabolas that meet at height 1. As k is 2.75 squared, the first reaches 1 at t = 1 / 2.75;
// the later ones dip to 0.75, 0.9375 and 0.984375, so changing one constant alone breaks a join.
double bounce(double t) {
    constexpr double k = 7.5625;
    if (t < 1 / 2.75) return k * t * t;
    if (t < 2 / 2.75) {
        t -= 1.5 / 2.75;
        return k * t * t + 0.75;
    }
    if (t < 2.5 / 2.75) {
        t -= 2.25 / 2.75;
        return k * t * t + 0.9375;
    }
    t -= 2.625 / 2.75;
    return k * t * t + 0.984375;
}
// Past the end the last parabola keeps rising: t = 1.1 gives about 1.14, which is cut to 1.
double bounceClamped(double t) {
    return std::clamp(bounce(t), 0.0, 1.0);
}

constexpr double kTau = 2 * std::numbers::pi;

// An overshooting outer ease hands inner eases times below 0 and above 1; mirror the curve there
// rather than take a fractional power of a negative number (NaN).
double signedPow(double x, double exponent) {
    return std::copysign(std::pow(std::abs(x), exponent), x);
}
}  // namespace

float rateIn(float t, float rate) {
    return pinned(t, signedPow(t, rate));
}

// The inverse function of rateIn: with rate 2, rateIn(0.5) is 0.25 and rateOut(0.25) is 0.5. The
// rate must not be zero, as it is a divisor here.
float rateOut(float t, float rate) {
    return pinned(t, signedPow(t, 1.0 / rate));
}

// With rate 2, t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
float rateInOut(float t, float rate) {
    const double u = 2.0 * t;
    if (u < 1) return pinned(t, 0.5 * signedPow(u, rate));
    return pinned(t, 1 - 0.5 * signedPow(2 - u, rate));
}

float exponentialIn(float t) {
    return pinned(t, expIn(t));
}

float exponentialOut(float t) {
    return pinned(t, expOut(t));
}

float exponentialInOut(float t) {
    const double u = 2.0 * t;
    return pinned(t, u < 1 ? 0.5 * expIn(u) : 0.5 + 0.5 * expOut(u - 1));
}

float backIn(float t) {
    const double s = kBackOvershoot, u = t;
    return pinned(t, u * u * ((s + 1) * u - s));
}

float backOut(float t) {
    const double s = kBackOvershoot, u = t - 1.0;
    return pinned(t, u * u * ((s + 1) * u + s) + 1);
}

float backInOut(float t) {
    const double s = kBackInOutOvershoot;
    double u = 2.0 * t;
    if (u < 1) return pinned(t, 0.5 * (u * u * ((s + 1) * u - s)));
    u -= 2;
    return pinned(t, 0.5 * (u * u * ((s + 1) * u + s) + 2));
}

// The quarter-period shift s puts the sine at -1 when t = 1, so the curve arrives at 1 on a peak.
// The period is a divisor and must not be zero.
float elasticIn(float t, float period) {
    const double p = period, s = p / 4, u = t - 1.0;
    return pinned(t, -std::exp2(10 * u) * std::sin((u - s) * kTau / p));
}

float elasticOut(float t, float period) {
    const double p = period, s = p / 4, u = t;
    return pinned(t, std::exp2(-10 * u) * std::sin((u - s) * kTau / p) + 1);
}

float elasticInOut(float t, float period) {
    const double p = period, s = p / 4, u = 2.0 * t - 1;
    if (u < 0) return pinned(t, -0.5 * std::exp2(10 * u) * std::sin((u - s) * kTau / p));
    return pinned(t, 0.5 * std::exp2(-10 * u) * std::sin((u - s) * kTau / p) + 1);
}

float bounceIn(float t) {
    return pinned(t, 1 - bounceClamped(1.0 - t));
}

float bounceOut(float t) {
    return pinned(t, bounceClamped(t));
}

float bounceInOut(float t) {
    const double u = 2.0 * t;
    if (u < 1) return pinned(t, 0.5 * (1 - bounceClamped(1 - u)));
    return pinned(t, 0.5 * bounceClamped(u - 1) + 0.5);
}

}  // namespace engine::ease
