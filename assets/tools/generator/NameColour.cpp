/*
 * Turns a file name into a repeatable colour and derives the shades and label ink that go with it.
 * The name is hashed, separate parts of the hash choose hue, saturation and value, and these are
 * converted to RGB. Nothing is stored, so equal names give equal colours.
 */
#include "NameColour.h"

#include <cmath>

namespace quillamore::assets {

std::uint32_t nameHash(std::string_view name) {
    std::uint32_t hash = 2166136261u;
    for (const char c : name) {
        hash ^= static_cast<std::uint8_t>(c);
        hash *= 16777619u;
    }
    return hash;
}

Rgba colourForName(std::string_view name) {
    const std::uint32_t hash = nameHash(name);
    // Hue from the hash; saturation and value kept in a band that labels read well on.
    const float hue = static_cast<float>(hash % 360);
    // The shifts take other bits than the hue mostly depends on; saturation spans 0.45 to 0.74 and
    // value 0.70 to 0.94.
    const float saturation = 0.45f + static_cast<float>((hash >> 9) % 30) / 100.0f;
    const float value = 0.7f + static_cast<float>((hash >> 17) % 25) / 100.0f;
    const float c = value * saturation;
    const float x = c * (1 - std::fabs(std::fmod(hue / 60.0f, 2.0f) - 1));
    const float m = value - c;
    float r = 0, g = 0, b = 0;
    // Hue 90, saturation 0.5 and value 0.8 give c 0.4, x 0.2 and m 0.4, so case 1 yields 153, 204,
    // 102.
    switch (static_cast<int>(hue / 60)) {
        case 0:
            r = c, g = x;
            break;
        case 1:
            r = x, g = c;
            break;
        case 2:
            g = c, b = x;
            break;
        case 3:
            g = x, b = c;
            break;
        case 4:
            r = x, b = c;
            break;
        default:
            r = c, b = x;
            break;
    }
    const auto byte = [m](float v) { return static_cast<std::uint8_t>(std::lround((v + m) * 255)); };
    return Rgba{byte(r), byte(g), byte(b), 255};
}

// The factor must lie in 0 to 1 to stay within a byte; 200 at 0.55 becomes 110.
Rgba darker(Rgba colour, float factor) {
    const auto scale = [factor](std::uint8_t v) {
        return static_cast<std::uint8_t>(std::lround(v * factor));
    };
    return Rgba{scale(colour.r), scale(colour.g), scale(colour.b), colour.a};
}

Rgba lighter(Rgba colour, float factor) {
    const auto lift = [factor](std::uint8_t v) {
        return static_cast<std::uint8_t>(std::lround(v + (255 - v) * factor));
    };
    return Rgba{lift(colour.r), lift(colour.g), lift(colour.b), colour.a};
}

Rgba inkFor(Rgba background) {
    // The weights add up to 1, so luma stays in 0 to 255; 153, 204, 102 gives about 177 and black
    // ink.
    const float luma = 0.299f * background.r + 0.587f * background.g + 0.114f * background.b;
    return luma > 140 ? Rgba{0, 0, 0, 255} : Rgba{255, 255, 255, 255};
}

}  // namespace quillamore::assets
