#pragma once
// The monkey's own random source: its stream never draws from the game's, so a seed gives the same
// events whatever the game does with its own numbers.

#include <engine/services/RandomSource.h>

#include <cstdint>
#include <iterator>
#include <span>

namespace quillamore::runner {

class MonkeyDice {
public:
    // Its own stream: the same --seed does not make it repeat the game's numbers.
    explicit MonkeyDice(std::uint64_t seed) : random_(seed ^ 0x6d6f6e6b65790000ULL) {}

    // Uniform in [0, 1).
    float unit() { return static_cast<float>(random_.next() >> 8) / static_cast<float>(1u << 24); }
    float between(float low, float high) { return low + (high - low) * unit(); }
    // Uniform in [low, high].
    int between(int low, int high) {
        return low + static_cast<int>(random_.below(static_cast<std::uint32_t>(high - low + 1)));
    }
    bool chance(float probability) { return unit() < probability; }
    std::uint32_t below(std::uint32_t bound) { return random_.below(bound); }
    // One of items, which must not be empty.
    template <class Items>
    const auto& pick(const Items& items) {
        return items[random_.below(static_cast<std::uint32_t>(std::size(items)))];
    }
    // An index drawn with these weights; their sum must be positive.
    std::size_t weighted(std::span<const int> weights) {
        int total = 0;
        for (int weight : weights) total += weight;
        int roll = between(0, total - 1);
        for (std::size_t i = 0; i < weights.size(); ++i)
            if ((roll -= weights[i]) < 0) return i;
        return weights.size() - 1;
    }

private:
    engine::RandomSource random_;
};

}  // namespace quillamore::runner
