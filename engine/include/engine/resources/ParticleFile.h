#pragma once
// Reads a particle-designer .plist file from the asset folder.

#include <engine/resources/ParticleConfig.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// nullopt, after one log line, when the file is missing or malformed.
std::optional<ParticleConfig> readParticleFile(const std::string& file);
// The same for the file's bytes; file names it in the log line and gives the texture's folder.
std::optional<ParticleConfig> parseParticleFile(const std::vector<std::uint8_t>& bytes,
                                                const std::string& file);

}  // namespace engine
