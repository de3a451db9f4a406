#pragma once
// Colour components as bytes. Every node drawn converts its opacity (and particles their colours)
// this way, so it rounds without a library call; the results are lround's: half away from zero.
// The clamps are selects, not branches; NaN gives 0.

#include <engine/base/Geometry.h>

#include <algorithm>
#include <bit>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#elif defined(__aarch64__)
#include <arm_neon.h>
#endif

namespace engine {

namespace detail {
// The sum is exact in double, so the cut is exact rounding.
constexpr std::uint8_t byteOfClamped(float value) {
    const float low = value > 0.0f ? value : 0.0f;
    const float clamped = low < 255.0f ? low : 255.0f;
    return static_cast<std::uint8_t>(static_cast<double>(clamped) + 0.5);
}
}  // namespace detail

// A value of 0 to 255, clamped.
constexpr std::uint8_t roundToByte(float value) {
    return detail::byteOfClamped(value);
}

// A component of 0 to 1, clamped.
constexpr std::uint8_t unitToByte(float unit) {
    return detail::byteOfClamped(unit * 255.0f);
}

// The four components at once, alpha first scaled by alphaScale; each byte is exactly what
// unitToByte gives. Every particle drawn converts its colour this way. In the vector forms the
// rounding needs no double: the fraction that truncation leaves of a value of 0 to 255 is exact.
inline Color4B unitsToBytes(const Color4F& units, float alphaScale) {
#if defined(__SSE2__)
    const __m128 top = _mm_set1_ps(255.0f);
    // A product with 1 is exact, so r, g and b are scaled just as unitToByte scales them.
    const __m128 scaled = _mm_mul_ps(
        _mm_mul_ps(_mm_setr_ps(units.r, units.g, units.b, units.a), _mm_setr_ps(1, 1, 1, alphaScale)), top);
    // max returns its second operand for NaN.
    const __m128 clamped = _mm_min_ps(_mm_max_ps(scaled, _mm_setzero_ps()), top);
    const __m128i whole = _mm_cvttps_epi32(clamped);
    const __m128 fraction = _mm_sub_ps(clamped, _mm_cvtepi32_ps(whole));
    const __m128i roundUp = _mm_castps_si128(_mm_cmpge_ps(fraction, _mm_set1_ps(0.5f)));  // -1 or 0
    const __m128i rounded = _mm_sub_epi32(whole, roundUp);
    const __m128i bytes = _mm_packus_epi16(_mm_packs_epi32(rounded, rounded), rounded);
    return std::bit_cast<Color4B>(_mm_cvtsi128_si32(bytes));
#elif defined(__aarch64__)
    const float32x4_t top = vdupq_n_f32(255.0f);
    const float components[4] = {units.r, units.g, units.b, units.a * alphaScale};
    const float32x4_t scaled = vmulq_f32(vld1q_f32(components), top);
    // maxnm returns the number when the other operand is NaN.
    const float32x4_t clamped = vminq_f32(vmaxnmq_f32(scaled, vdupq_n_f32(0.0f)), top);
    const int32x4_t whole = vcvtq_s32_f32(clamped);
    const float32x4_t fraction = vsubq_f32(clamped, vcvtq_f32_s32(whole));
    const uint32x4_t roundUp = vcgeq_f32(fraction, vdupq_n_f32(0.5f));  // all ones or 0
    const uint32x4_t rounded = vsubq_u32(vreinterpretq_u32_s32(whole), roundUp);
    const uint16x4_t halves = vmovn_u32(rounded);
    const uint8x8_t bytes = vmovn_u16(vcombine_u16(halves, halves));
    return std::bit_cast<Color4B>(vget_lane_u32(vreinterpret_u32_u8(bytes), 0));
#else
    return Color4B{unitToByte(units.r), unitToByte(units.g), unitToByte(units.b),
                   unitToByte(units.a * alphaScale)};
#endif
}

}  // namespace engine
