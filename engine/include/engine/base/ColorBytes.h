#pragma once
// Colour components as bytes. Every node drawn converts its opacity (and particles their colours)
// this way, so it rounds without a library call; the results are lround's: half away from zero.

#include <algorithm>
#include <cstdint>

namespace engine {

// A value of 0 to 255, clamped. The sum is exact in double, so the cut is exact rounding.
constexpr std::uint8_t roundToByte(float value) {
    return static_cast<std::uint8_t>(static_cast<double>(std::clamp(value, 0.0f, 255.0f)) + 0.5);
}

// A component of 0 to 1, clamped.
constexpr std::uint8_t unitToByte(float unit) {
    const float value = unit <= 0 ? 0.0f : unit >= 1 ? 255.0f : unit * 255.0f;
    return static_cast<std::uint8_t>(static_cast<double>(value) + 0.5);
}

}  // namespace engine
