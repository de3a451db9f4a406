#pragma once
// A colour of its own for each file name, the same on every run, so pictures tell apart at a glance.

#include "Canvas.h"

#include <cstdint>
#include <string_view>

namespace quillamore::assets {

std::uint32_t nameHash(std::string_view name);  // FNV-1a
Rgba colourForName(std::string_view name);
Rgba darker(Rgba colour, float factor = 0.55f);
Rgba lighter(Rgba colour, float factor = 0.45f);
// Black or white, whichever reads better on the colour.
Rgba inkFor(Rgba background);

}  // namespace quillamore::assets
