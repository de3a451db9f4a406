/*
 * PCG random numbers: each step advances a 64-bit state and scrambles the old one into 32 bits, so
 * equal seeds give equal sequences.
 */
#include <engine/services/RandomSource.h>

namespace engine {

void RandomSource::seed_(std::uint64_t value) {
    state_ = 0;
    next();
    state_ += value;
    // Mixes the seed through the state before the first draw.
    next();
}

std::uint32_t RandomSource::next() {
    const std::uint64_t old = state_;
    state_ = old * 6364136223846793005ULL + kIncrement;
    const auto xorShifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rotation = static_cast<std::uint32_t>(old >> 59u);
    return (xorShifted >> rotation) | (xorShifted << ((-rotation) & 31u));
}

std::uint32_t RandomSource::below(std::uint32_t upperBound) {
    if (upperBound < 2) return 0;
    // Reject the short top range so every remainder is equally likely.
    const std::uint32_t threshold = (0u - upperBound) % upperBound;
    // For a bound of 6 the threshold is 4, so values 0 to 3 are drawn again.
    for (;;) {
        const std::uint32_t value = next();
        if (value >= threshold) return value % upperBound;
    }
}

}  // namespace engine
