#pragma once

namespace engine {
class Node;
class ParticleSystem;
}  // namespace engine

struct AISParticle {
    // A particle system read from the .plist file, at (x, y), added to parent. Null when the file
    // cannot be read.
    static engine::ParticleSystem* particleAdd(engine::Node* parent, const char* plistFile, float x, float y);
    // Not implemented: logs that and changes nothing.
    static void particleChange(const char* file);
};
