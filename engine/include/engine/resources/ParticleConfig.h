#pragma once
// What a particle emitter does, as particle-designer files describe it. Angles are in degrees
// (counter-clockwise from +x for emission, clockwise for sprite rotation); colours are 0..1.

#include <engine/base/Geometry.h>
#include <engine/render/Renderer.h>

#include <string>

namespace engine {

enum class EmitterMode { Gravity = 0, Radius = 1 };

// Free: emitted particles stay where they are in the world when the emitter moves. Relative: they
// follow the emitter's parent. Grouped: they move with the emitter itself.
enum class ParticlePositionType { Free, Relative, Grouped };

struct ParticleConfig {
    unsigned maxParticles = 0;
    float duration = -1;     // seconds; -1 emits without end
    float emissionRate = 0;  // particles per second
    EmitterMode mode = EmitterMode::Gravity;
    ParticlePositionType positionType = ParticlePositionType::Free;

    float angle = 90, angleVariance = 0;
    Vec2 positionVariance;
    float lifespan = 1, lifespanVariance = 0;
    float startSize = 8, startSizeVariance = 0;
    float finishSize = -1, finishSizeVariance = 0;  // -1: the start size throughout
    float rotationStart = 0, rotationStartVariance = 0;
    float rotationEnd = 0, rotationEndVariance = 0;
    Color4F startColor, startColorVariance{0, 0, 0, 0};
    Color4F finishColor, finishColorVariance{0, 0, 0, 0};

    // Gravity mode.
    Vec2 gravity;
    float speed = 0, speedVariance = 0;
    float radialAcceleration = 0, radialAccelerationVariance = 0;
    float tangentialAcceleration = 0, tangentialAccelerationVariance = 0;

    // Radius mode: particles start at maxRadius and end at minRadius, turning rotatePerSecond.
    float maxRadius = 0, maxRadiusVariance = 0;
    float minRadius = 0, minRadiusVariance = 0;
    float rotatePerSecond = 0, rotatePerSecondVariance = 0;

    BlendFunc blend = BlendFunc::alphaNonPremultiplied();
    std::string textureFileName;
};

// Maps a GL blend enum (0, 1, 768..775) to a factor; other values give fallback.
BlendFactor blendFactorFromGL(long value, BlendFactor fallback);

}  // namespace engine
