/*
 * Loads a particle system from a file, places it and then attaches it, so that it is already in
 * position when its parent receives it.
 */
#include "toolkit/AISParticle.h"

#include <engine/scene/ParticleSystem.h>
#include <engine/services/Log.h>

engine::ParticleSystem* AISParticle::particleAdd(engine::Node* parent, const char* plistFile, float x,
                                                 float y) {
    if (!plistFile) return nullptr;
    engine::ParticleSystem* particles = engine::ParticleSystem::create(plistFile);
    if (!particles) return nullptr;
    particles->setPosition(x, y);
    if (parent) parent->addChild(particles);
    return particles;
}

// The file argument is unnamed because it is not used.
void AISParticle::particleChange(const char*) {
    engine::log("AISParticle: particle change not implemented.");
}
