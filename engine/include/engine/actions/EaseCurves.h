#pragma once
// Easing curves: linear time t in [0, 1] to eased time. Every curve maps 0 to 0 and 1 to 1 exactly;
// back and elastic curves leave [0, 1] in between, bounce curves stay inside it.

namespace engine::ease {

inline constexpr float kBackOvershoot = 1.70158f;
inline constexpr float kBackInOutOvershoot = 1.70158f * 1.525f;
inline constexpr float kElasticPeriod = 0.3f;

float rateIn(float t, float rate);     // t^rate
float rateOut(float t, float rate);    // t^(1/rate)
float rateInOut(float t, float rate);  // rateIn on the first half, mirrored on the second

// 2^(10 (t - 1)), rescaled so that 0 maps to 0 (the usual form stops 0.001 short).
float exponentialIn(float t);
float exponentialOut(float t);
float exponentialInOut(float t);

float backIn(float t);
float backOut(float t);
float backInOut(float t);

float elasticIn(float t, float period);
float elasticOut(float t, float period);
float elasticInOut(float t, float period);

float bounceIn(float t);
float bounceOut(float t);
float bounceInOut(float t);

}  // namespace engine::ease
