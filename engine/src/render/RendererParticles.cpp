/*
 * Draws a particle mesh with one drawQuad per particle, refilling a single quad whose texture,
 * texture rectangle and blend hold for the whole mesh.
 */
#include <engine/render/Renderer.h>

namespace engine {

void Renderer::drawParticles(const ParticleMesh& mesh) {
    TexturedQuad quad;
    quad.texture = mesh.texture;
    quad.texturePixels = mesh.texturePixels;
    quad.blend = mesh.blend;
    for (const ParticleQuad& particle : mesh.quads) {
        quad.nodeToWorld = particle.nodeToWorld;
        quad.local = particle.local();
        quad.color = particle.color;
        drawQuad(quad);
    }
}

}  // namespace engine
