#pragma once
// Particle-designer emitter files for the game's effects, by style:
// leaves (falling from the trees), sparkle, burst (a finished task), shower, shower-small, air.

#include <optional>
#include <string>

namespace quillamore::assets {

// Null for an unknown style.
std::optional<std::string> particleFileText(const std::string& style, const std::string& texture);

}  // namespace quillamore::assets
