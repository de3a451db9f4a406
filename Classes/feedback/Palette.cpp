/*
 * Keeps the palette's colours by tag, to be listed whole or looked up singly.
 */
#include "feedback/Palette.h"

namespace quillamore {
namespace {

constexpr PaletteColour kColours[] = {
    {101, {200, 63, 44}}, {102, {40, 91, 152}}, {103, {103, 177, 0}},
    {104, {213, 164, 0}}, {105, {209, 114, 0}},
};

}  // namespace

std::span<const PaletteColour> paletteColours() {
    return kColours;
}

// Tag 103 gives {103, 177, 0}; 106 has no entry and gives nullopt.
std::optional<engine::Color3B> paletteColour(int tag) {
    for (const PaletteColour& entry : kColours)
        if (entry.tag == tag) return entry.colour;
    return std::nullopt;
}

}  // namespace quillamore
