#pragma once
// Reads a particle-designer .plist file from the asset folder.

#include <engine/resources/ParticleConfig.h>

#include <optional>
#include <string>

namespace engine {

// nullopt, after one log line, when the file is missing or malformed.
std::optional<ParticleConfig> readParticleFile(const std::string& file);

}  // namespace engine
