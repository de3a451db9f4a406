/*
 * Emits, ages and draws a pool of particles that is sized in advance. The live ones fill the first
 * count_ slots of particles_: addParticle() appends there and ageAndMove() closes the gaps left by
 * expired ones. Each frame update() emits first, then ages and moves, and draw() turns the live
 * slots into quads for one renderer call. A particle keeps its emission point and its offset from
 * it apart, so the position type can decide whether it follows the emitter.
 */
#include <engine/base/ColorBytes.h>
#include <engine/base/Director.h>
#include <engine/resources/ParticleFile.h>
#include <engine/resources/TextureCache.h>
#include <engine/scene/ParticleSystem.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

std::uint32_t processSeed = 1;
std::uint32_t systemsCreated = 0;

constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180.0f;

float clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

Color4F perSecond(const Color4F& from, const Color4F& to, float life) {
    // Without a lifetime there is no rate of change, and the division would give infinity or NaN.
    if (life <= 0) return Color4F{0, 0, 0, 0};
    return Color4F{(to.r - from.r) / life, (to.g - from.g) / life, (to.b - from.b) / life,
                   (to.a - from.a) / life};
}

}  // namespace

ParticleSystem* ParticleSystem::create(const std::string& plistFile) {
    return createAutoreleased<ParticleSystem>(plistFile);
}

ParticleSystem* ParticleSystem::createWithTotalParticles(unsigned n) {
    return createAutoreleased<ParticleSystem>(n);
}

void ParticleSystem::setRandomSeed(std::uint32_t seed) {
    processSeed = seed;
    // Restarting the count makes runs repeatable: the same seed and the same order of creation
    // give each system the same random stream.
    systemsCreated = 0;
}

bool ParticleSystem::init(const std::string& plistFile) {
    if (!Node::init()) return false;
    seedRandom();
    file_ = plistFile;
    const std::optional<ParticleConfig> config = readParticleFile(plistFile);
    if (!config) return true;  // empty and inactive, still placeable
    // Has to come first: setConfig() keeps the present maxParticles, and this call sets that
    // number and sizes the arrays to match.
    setTotalParticles(config->maxParticles);
    setConfig(*config);
    if (!config_.textureFileName.empty())
        texture_.reset(Director::getInstance()->textureCache().addImage(config_.textureFileName));
    active_ = true;
    return true;
}

bool ParticleSystem::init(unsigned totalParticles) {
    if (!Node::init()) return false;
    seedRandom();
    setTotalParticles(totalParticles);
    // Aims at a full pool: 100 particles that live 2 seconds need 50 per second. A lifespan of 0
    // gives rate 0, and update() then emits nothing.
    config_.emissionRate = config_.lifespan > 0 ? static_cast<float>(totalParticles) / config_.lifespan : 0;
    active_ = true;
    return true;
}

void ParticleSystem::seedRandom() {
    // splitmix64 of (seed, creation number): neighbouring systems get unrelated streams.
    std::uint64_t z = (std::uint64_t{processSeed} << 32) + ++systemsCreated;
    z += 0x9e3779b97f4a7c15ull;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    z ^= z >> 31;
    // Zero would stay zero through every xorshift step, so it is replaced.
    randomState_ = z ? z : 0x2545f4914f6cdd1dull;
}

float ParticleSystem::randomMinus1To1() {
    // xorshift64*
    randomState_ ^= randomState_ >> 12;
    randomState_ ^= randomState_ << 25;
    randomState_ ^= randomState_ >> 27;
    const std::uint64_t r = randomState_ * 0x2545f4914f6cdd1dull;
    // The top 24 bits fit a float exactly and give a value from 0 up to but not including 1, which
    // is then stretched to -1 up to but not including 1. A value of 2^23 lands on 0.
    return static_cast<float>(r >> 40) / static_cast<float>(1u << 24) * 2.0f - 1.0f;
}

void ParticleSystem::setTotalParticles(unsigned n) {
    // Both arrays get the same length because draw() writes one quad per live particle. Live
    // particles are dropped.
    particles_.assign(n, Particle{});
    quads_.assign(n, ParticleQuad{});
    count_ = 0;
    turning_ = false;
    config_.maxParticles = n;
}

void ParticleSystem::setConfig(const ParticleConfig& config) {
    const unsigned total = config_.maxParticles;
    if (config.mode != config_.mode) {
        // Live particles hold the motion of the mode they were emitted in: in the other one they
        // start from rest, as the fields of a motion a particle was never given always were.
        for (std::size_t i = 0; i < count_; ++i) {
            if (config.mode == EmitterMode::Gravity)
                particles_[i].gravity = GravityMotion{};
            else
                particles_[i].circle = CircleMotion{};
        }
    }
    config_ = config;
    // The number describes the arrays, which are not resized here, so the incoming value is put
    // aside.
    config_.maxParticles = total;
}

void ParticleSystem::resetSystem() {
    active_ = true;
    elapsed_ = 0;
    emitCounter_ = 0;
    // Enough to drop the live particles: slots from count_ on count as unused, and addParticle()
    // fills them again.
    count_ = 0;
    turning_ = false;
}

void ParticleSystem::stopSystem() {
    // Ends the emission only; particles already live keep moving in update() until their time runs
    // out.
    active_ = false;
    elapsed_ = config_.duration;
    emitCounter_ = 0;
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    // Comes after Node::onEnter(), which sets running_; the other way round the update would be
    // registered as paused.
    scheduleUpdate();
}

// The emission point in the space where it has to stay fixed: the world for free particles, the
// parent for relative ones. Grouped particles move with the node and need none.
Vec2 ParticleSystem::emitterPosition() const {
    switch (config_.positionType) {
        case ParticlePositionType::Free:
            return nodeToWorldTransform().apply(Vec2());
        case ParticlePositionType::Relative:
            return getPosition();
        case ParticlePositionType::Grouped:
            break;
    }
    return Vec2();
}

// Expects a free slot and does not check for one; update() tests count_ against the pool size
// before each call.
void ParticleSystem::addParticle(Vec2 emitterPos) {
    Particle& p = particles_[count_++];
    const ParticleConfig& c = config_;
    // A lifespan of 2 with variance 0.5 gives 1.5 to 2.5 seconds. A result cut to 0 is removed by
    // the ageing step of the same update().
    p.timeToLive = std::max(0.0f, c.lifespan + c.lifespanVariance * randomMinus1To1());
    const float life = p.timeToLive;
    p.pos = Vec2(c.positionVariance.x * randomMinus1To1(), c.positionVariance.y * randomMinus1To1());
    p.startPos = emitterPos;

    auto varied = [this](const Color4F& base, const Color4F& variance) {
        // One statement per channel fixes the order of the draws, so a given seed yields the same
        // colours.
        const float r = clamp01(base.r + variance.r * randomMinus1To1());
        const float g = clamp01(base.g + variance.g * randomMinus1To1());
        const float b = clamp01(base.b + variance.b * randomMinus1To1());
        const float a = clamp01(base.a + variance.a * randomMinus1To1());
        return Color4F{r, g, b, a};
    };
    const Color4F start = varied(c.startColor, c.startColorVariance);
    const Color4F end = varied(c.finishColor, c.finishColorVariance);
    p.color = start;
    p.deltaColor = perSecond(start, end, life);

    p.size = std::max(0.0f, c.startSize + c.startSizeVariance * randomMinus1To1());
    p.deltaSize = 0;
    // A negative finishSize means the particle keeps its start size, and then no random number is
    // drawn for the end size either.
    if (c.finishSize >= 0 && life > 0) {
        const float endSize = std::max(0.0f, c.finishSize + c.finishSizeVariance * randomMinus1To1());
        p.deltaSize = (endSize - p.size) / life;
    }

    p.rotation = c.rotationStart + c.rotationStartVariance * randomMinus1To1();
    const float endRotation = c.rotationEnd + c.rotationEndVariance * randomMinus1To1();
    p.deltaRotation = life > 0 ? (endRotation - p.rotation) / life : 0;

    const float angle = (c.angle + c.angleVariance * randomMinus1To1()) * kRadiansPerDegree;
    if (c.mode == EmitterMode::Gravity) {
        const float speed = c.speed + c.speedVariance * randomMinus1To1();
        GravityMotion& g = p.gravity;
        g.dir = Vec2(std::cos(angle), std::sin(angle)) * speed;
        g.radialAccel = c.radialAcceleration + c.radialAccelerationVariance * randomMinus1To1();
        g.tangentialAccel = c.tangentialAcceleration + c.tangentialAccelerationVariance * randomMinus1To1();
        // Selects the slower loop in update(). It goes off again only when no particle is live, so
        // it can stay on longer than needed without missing a particle that turns.
        if (g.radialAccel != 0 || g.tangentialAccel != 0) turning_ = true;
    } else {
        CircleMotion& m = p.circle;
        const float startRadius = c.maxRadius + c.maxRadiusVariance * randomMinus1To1();
        // The circle runs from the maximum radius to the minimum one over the particle's life.
        const float endRadius = c.minRadius + c.minRadiusVariance * randomMinus1To1();
        m.radius = startRadius;
        m.deltaRadius = life > 0 ? (endRadius - startRadius) / life : 0;
        m.angle = angle;
        // Holds radians per second in spite of its name, to match m.angle, which is in radians
        // too.
        m.degreesPerSecond =
            (c.rotatePerSecond + c.rotatePerSecondVariance * randomMinus1To1()) * kRadiansPerDegree;
        // Replaces the scattered offset chosen above, so the position variance has no effect in
        // this mode. Angle 0 with radius 10 starts at (-10, 0).
        p.pos = Vec2(-std::cos(m.angle) * m.radius, -std::sin(m.angle) * m.radius);
    }
}

// Ages the particles in place and returns how many are left. An expired one is overwritten by the
// last live one and the pointer stays put, so the newcomer is aged in its turn: if B expires among
// A, B, C, the result is A, C. Order is not kept when more follow.
template <class Move>
std::size_t ParticleSystem::ageAndMove(Particle* particles, std::size_t count, float dt, Move move) {
    Particle* end = particles + count;
    for (Particle* p = particles; p != end;) {
        p->timeToLive -= dt;
        if (p->timeToLive > 0) {
            move(*p);
            p->color = Color4F{p->color.r + p->deltaColor.r * dt, p->color.g + p->deltaColor.g * dt,
                               p->color.b + p->deltaColor.b * dt, p->color.a + p->deltaColor.a * dt};
            p->size = std::max(0.0f, p->size + p->deltaSize * dt);
            p->rotation += p->deltaRotation * dt;
            ++p;
        } else {
            *p = *--end;
        }
    }
    return static_cast<std::size_t>(end - particles);
}

void ParticleSystem::update(float dt) {
    if (active_ && config_.emissionRate > 0) {
        const float interval = 1.0f / config_.emissionRate;
        // A full system does not bank emissions for later.
        if (count_ < particles_.size()) emitCounter_ += dt;
        const Vec2 at = emitterPosition();
        // At 10 per second the interval is 0.1; a step of 0.35 emits three particles and carries
        // about 0.05 over to the next frame. A full pool ends the loop early.
        while (count_ < particles_.size() && emitCounter_ > interval) {
            addParticle(at);
            emitCounter_ -= interval;
        }
    }
    if (active_) {
        elapsed_ += dt;
        // Checked after emitting, so the frame that reaches the end still emits. A negative
        // duration runs until stopSystem() is called.
        if (config_.duration >= 0 && elapsed_ >= config_.duration) stopSystem();
    }

    // Locals: every particle written below might alias this node's fields, which would have them
    // read again for every particle. One loop for each kind of motion keeps its tests out of them.
    const Vec2 gravity = config_.gravity;
    Particle* particles = particles_.data();
    if (config_.mode == EmitterMode::Radius) {
        // The particle circles the emission point as the radius moves to its end value.
        count_ = ageAndMove(particles, count_, dt, [dt](Particle& p) {
            CircleMotion& m = p.circle;
            m.angle += m.degreesPerSecond * dt;
            m.radius += m.deltaRadius * dt;
            p.pos = Vec2(-std::cos(m.angle) * m.radius, -std::sin(m.angle) * m.radius);
        });
    } else if (turning_) {
        count_ = ageAndMove(particles, count_, dt, [dt, gravity](Particle& p) {
            GravityMotion& g = p.gravity;
            Vec2 acceleration = gravity;
            // Most particles have neither term; they skip the square root.
            if (g.radialAccel != 0 || g.tangentialAccel != 0) {
                Vec2 radial;
                const float distance = p.pos.length();
                // At the centre there is no direction to divide out, so radial keeps its default
                // value.
                if (distance > 0) radial = p.pos * (1.0f / distance);
                // The radial direction turned by a quarter: (1, 0) gives (0, 1).
                const Vec2 tangential = Vec2(-radial.y, radial.x) * g.tangentialAccel;
                acceleration = radial * g.radialAccel + tangential + gravity;
            }
            // Velocity changes before position, so the move below already uses the new velocity.
            g.dir = g.dir + acceleration * dt;
            p.pos = p.pos + g.dir * dt;
        });
    } else {
        // With no acceleration of their own, all particles gain the same velocity in a step, so it
        // is worked out once.
        const Vec2 pull = gravity * dt;
        count_ = ageAndMove(particles, count_, dt, [dt, pull](Particle& p) {
            GravityMotion& g = p.gravity;
            g.dir = g.dir + pull;
            p.pos = p.pos + g.dir * dt;
        });
    }
    if (count_ == 0) turning_ = false;

    if (!active_ && count_ == 0 && autoRemoveOnFinish_ && getParent()) {
        // Survive until the end of the frame: the scheduler is still calling us.
        retain();
        // May drop the parent's reference, the last one; the retain() above holds the node until
        // the matching autorelease() runs out.
        removeFromParentAndCleanup(true);
        autorelease();
    }
}

Vec2 ParticleSystem::particlePosition(std::size_t i) const {
    // The bounds check covers the whole pool, not the live part, so i should be below the live
    // count. The result is in this node's space.
    const Particle& p = particles_.at(i);
    switch (config_.positionType) {
        case ParticlePositionType::Free:
            return p.pos + worldToNodeTransform().apply(p.startPos);
        case ParticlePositionType::Relative:
            return p.pos + parentToNodeTransform().apply(p.startPos);
        case ParticlePositionType::Grouped:
            break;
    }
    return p.pos;
}

template <class Place>
void ParticleSystem::fillQuads(std::size_t count, float opacity, Place place) {
    const Particle* particles = particles_.data();
    ParticleQuad* quads = quads_.data();
    for (std::size_t i = 0; i < count; ++i) {
        const Particle& p = particles[i];
        AffineTransform placed = place(p);
        // Multiplied on the right, so a particle turns about its own position and not about the
        // node's origin.
        if (p.rotation != 0) placed = placed.concat(AffineTransform::rotation(p.rotation));
        quads[i] = ParticleQuad{placed, p.size, unitsToBytes(p.color, opacity)};
    }
}

void ParticleSystem::draw(Renderer& renderer, const AffineTransform& nodeToWorld, float opacity) {
    if (count_ == 0) return;
    // Copies: every quad written below might alias the caller's transform or this node's arrays,
    // which would have each of them read again for every particle.
    const AffineTransform world = nodeToWorld;
    const std::size_t count = count_;
    if (config_.positionType == ParticlePositionType::Grouped) {
        fillQuads(count, opacity, [world](const Particle& p) {
            const Vec2 at = world.apply(p.pos);
            return AffineTransform{world.a, world.b, world.c, world.d, at.x, at.y};
        });
    } else {
        // Free and relative particles stay at their emission point as the emitter moves away: the
        // emission point goes to the world through `emitted` (for free particles it was recorded in
        // world space already), the particle's own offset through the node's linear part.
        AffineTransform emitted;
        // Cancels the node's own transform and leaves the parent's, since relative start points
        // were recorded in the parent's space.
        if (config_.positionType == ParticlePositionType::Relative)
            emitted = world.concat(parentToNodeTransform());
        const Vec2 origin(world.tx, world.ty);
        fillQuads(count, opacity, [world, emitted, origin](const Particle& p) {
            // Both applied points are full positions, so the node's origin is taken off once. With
            // the node now at x = 50, a free particle emitted at 20 with offset 3 lands at 53 + 20
            // - 50 = 23.
            const Vec2 at = world.apply(p.pos) + emitted.apply(p.startPos) - origin;
            return AffineTransform{world.a, world.b, world.c, world.d, at.x, at.y};
        });
    }
    ParticleMesh mesh;
    mesh.texture = texture_.get();
    if (texture_) mesh.texturePixels = Rect(Vec2(), texture_->getContentSize());
    mesh.blend = config_.blend;
    // Covers the live quads alone and points into quads_, so a later setTotalParticles() would
    // invalidate it.
    mesh.quads = std::span<const ParticleQuad>(quads_.data(), count);
    renderer.drawParticles(mesh);
}

}  // namespace engine
