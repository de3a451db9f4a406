#include <engine/base/ColorBytes.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace engine {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();

// lround of the value clamped to 0..255, NaN as 0: what every byte conversion must give.
std::uint8_t expectedByte(float value) {
    if (std::isnan(value)) return 0;
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 255.0f)));
}

TEST(ColorBytes, RoundHalfAwayFromZeroAndClamp) {
    struct Row {
        float value;
        std::uint8_t byte;
    };
    for (const Row row : {Row{0, 0}, Row{0.5f, 1}, Row{1.5f, 2}, Row{2.5f, 3}, Row{0.49999997f, 0},
                          Row{127.49999f, 127}, Row{254.5f, 255}, Row{255, 255}, Row{300, 255}, Row{-0.0f, 0},
                          Row{-3, 0}, Row{kInfinity, 255}, Row{-kInfinity, 0}, Row{kNaN, 0}}) {
        EXPECT_EQ(roundToByte(row.value), row.byte) << row.value;
    }
    for (const Row row : {Row{0, 0}, Row{0.25f, 64}, Row{0.5f, 128}, Row{0.75f, 191}, Row{1, 255},
                          Row{1.25f, 255}, Row{-0.25f, 0}, Row{kNaN, 0}}) {
        EXPECT_EQ(unitToByte(row.value), row.byte) << row.value;
        // Each component on its own, the others kept apart by distinct values.
        const Color4B bytes = unitsToBytes(Color4F{row.value, 0.25f, 0.75f, 1}, 1);
        EXPECT_EQ(bytes, (Color4B{row.byte, 64, 191, 255})) << row.value;
        EXPECT_EQ(unitsToBytes(Color4F{1, 0.25f, row.value, 0.5f}, 1), (Color4B{255, 64, row.byte, 128}))
            << row.value;
    }
    // Alpha is scaled before it is rounded: 0.5 * 0.5 * 255 = 63.75.
    EXPECT_EQ(unitsToBytes(Color4F{0.5f, 0.5f, 0.5f, 0.5f}, 0.5f), (Color4B{128, 128, 128, 64}));
}

// Where a component rounds to the next byte, and a spread of every kind of float (negative,
// huge, tiny, NaN): the four-at-once conversion agrees with the rule in every lane.
TEST(ColorBytes, ComponentsAtOnceMatchTheRuleAtEveryRoundingEdge) {
    int mismatches = 0;
    auto check = [&mismatches](float unit, float alphaScale) {
        const Color4B bytes = unitsToBytes(Color4F{unit, 1 - unit, unit * 0.5f, unit}, alphaScale);
        const Color4B expected{expectedByte(unit * 255), expectedByte((1 - unit) * 255),
                               expectedByte(unit * 0.5f * 255), expectedByte(unit * alphaScale * 255)};
        if (bytes != expected || unitToByte(unit) != expected.r) ++mismatches;
    };
    for (int k = 0; k <= 255; ++k) {
        for (const float edge : {k / 255.0f, (k + 0.5f) / 255.0f}) {
            float unit = edge;
            for (int i = 0; i < 8; ++i) unit = std::nextafter(unit, -1.0f);
            for (int i = 0; i < 17; ++i, unit = std::nextafter(unit, 2.0f)) check(unit, 0.7f);
        }
    }
    for (std::uint32_t bits = 0; bits < 0xffff0000u; bits += 0x10001u) check(std::bit_cast<float>(bits), 1);
    EXPECT_EQ(mismatches, 0);
}

}  // namespace
}  // namespace engine
