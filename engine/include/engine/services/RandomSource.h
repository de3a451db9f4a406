#pragma once
// A small seedable uniform random source (PCG32): the same seed gives the same sequence on every machine.

#include <cstdint>

namespace engine {

class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed = 0x853c49e6748fea9bULL) { seed_(seed); }

    void seed(std::uint64_t value) { seed_(value); }
    std::uint32_t next();
    // Uniform in [0, upperBound) without modulo bias; 0 when upperBound is 0 or 1.
    std::uint32_t below(std::uint32_t upperBound);

private:
    void seed_(std::uint64_t value);

    std::uint64_t state_ = 0;
    static constexpr std::uint64_t kIncrement = 0xda3e39cb94b95bdbULL;
};

}  // namespace engine
