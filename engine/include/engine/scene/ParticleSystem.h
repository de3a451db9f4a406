#pragma once
// A particle emitter node (gravity or radius mode). Particles live in an array sized once to the
// maximum count, so a running system does not allocate. Random numbers come from a generator of its
// own, seeded from the process-wide seed and the order of creation, so runs repeat.

#include <engine/base/Ref.h>
#include <engine/render/Renderer.h>
#include <engine/resources/ParticleConfig.h>
#include <engine/resources/Texture2D.h>
#include <engine/scene/Node.h>

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class ParticleSystem : public Node {
public:
    // Never null: a missing or malformed file gives an empty, inactive system.
    static ParticleSystem* create(const std::string& plistFile);
    // For systems built in code: endless, emitting n particles per second of lifespan.
    static ParticleSystem* createWithTotalParticles(unsigned n);
    // Seeds every system created from now on; the creation count starts again.
    static void setRandomSeed(std::uint32_t seed);

    bool init(const std::string& plistFile);
    bool init(unsigned totalParticles);

    const char* typeName() const override { return "ParticleSystem"; }
    std::string imageName() const override { return file_; }

    // Clears the particles and starts emitting.
    void resetSystem();
    // Stops emitting; live particles run out their lives.
    void stopSystem();
    bool isActive() const { return active_; }
    bool isFull() const { return count_ == particles_.size(); }
    std::size_t getParticleCount() const { return count_; }
    std::size_t getTotalParticles() const { return particles_.size(); }
    // Resizes the particle array (drops the live particles).
    void setTotalParticles(unsigned n);

    void setDuration(float seconds) { config_.duration = seconds; }
    float getDuration() const { return config_.duration; }
    // Once stopped and empty, the system removes itself from its parent.
    void setAutoRemoveOnFinish(bool on) { autoRemoveOnFinish_ = on; }
    bool isAutoRemoveOnFinish() const { return autoRemoveOnFinish_; }
    void setPositionType(ParticlePositionType type) { config_.positionType = type; }
    ParticlePositionType getPositionType() const { return config_.positionType; }
    void setEmissionRate(float perSecond) { config_.emissionRate = perSecond; }
    float getEmissionRate() const { return config_.emissionRate; }
    void setBlendFunc(BlendFunc blend) { config_.blend = blend; }
    BlendFunc getBlendFunc() const { return config_.blend; }
    void setTexture(Texture2D* texture) { texture_.reset(texture); }
    Texture2D* getTexture() const { return texture_.get(); }

    // Everything else; maxParticles here is ignored (see setTotalParticles).
    const ParticleConfig& config() const { return config_; }
    void setConfig(const ParticleConfig& config);

    // Where particle i is drawn, in the system's own space.
    Vec2 particlePosition(std::size_t i) const;

    void onEnter() override;
    void update(float dt) override;
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld, float opacity) override;

protected:
    ParticleSystem() = default;
    ~ParticleSystem() override = default;

private:
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&... args);

    // What a particle moves by: the emitter mode decides which of the two it holds.
    struct GravityMotion {
        Vec2 dir;
        float radialAccel, tangentialAccel;
    };
    struct CircleMotion {
        float angle, degreesPerSecond, radius, deltaRadius;
    };
    // Draw reads only the first five fields, which lie together; the two motions share storage.
    struct Particle {
        Vec2 pos;       // relative to the emission point
        Vec2 startPos;  // emission point: world (free), parent (relative) or unused (grouped)
        Color4F color;
        float size = 0;
        float rotation = 0;
        float timeToLive = 0;
        float deltaSize = 0, deltaRotation = 0;
        Color4F deltaColor;
        union {
            GravityMotion gravity{};
            CircleMotion circle;
        };
    };

    void seedRandom();
    float randomMinus1To1();
    Vec2 emitterPosition() const;
    void addParticle(Vec2 emitterPos);
    // Ages every live particle by dt, moving the survivors with `move` and replacing the dead by the
    // last; returns the new count.
    template <class Move>
    static std::size_t ageAndMove(Particle* particles, std::size_t count, float dt, Move move);
    template <class Place>
    void fillQuads(std::size_t count, float opacity, Place place);

    ParticleConfig config_;
    std::string file_;
    RefPtr<Texture2D> texture_;
    std::vector<Particle> particles_;
    std::vector<ParticleQuad> quads_;  // what draw hands the renderer, one a live particle
    std::size_t count_ = 0;
    bool active_ = false;
    bool autoRemoveOnFinish_ = false;
    // Some live particle may have a radial or tangential term; without one, gravity particles skip
    // the test for it.
    bool turning_ = false;
    float elapsed_ = 0;
    float emitCounter_ = 0;
    std::uint64_t randomState_ = 0;
};

}  // namespace engine
