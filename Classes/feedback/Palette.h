#pragma once
// The brush colours: one button per colour, tagged 101 to 105 in palette order.

#include <engine/base/Geometry.h>

#include <optional>
#include <span>

namespace quillamore {

struct PaletteColour {
    int tag;
    engine::Color3B colour;
};

inline constexpr int kFirstColourTag = 101;

std::span<const PaletteColour> paletteColours();
// The colour of a button tag; nothing for a tag outside the palette.
std::optional<engine::Color3B> paletteColour(int tag);

}  // namespace quillamore
