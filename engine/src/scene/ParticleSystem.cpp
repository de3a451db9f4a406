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
    systemsCreated = 0;
}

bool ParticleSystem::init(const std::string& plistFile) {
    if (!Node::init()) return false;
    seedRandom();
    file_ = plistFile;
    const std::optional<ParticleConfig> config = readParticleFile(plistFile);
    if (!config) return true;  // empty and inactive, still placeable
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
    randomState_ = z ? z : 0x2545f4914f6cdd1dull;
}

float ParticleSystem::randomMinus1To1() {
    // xorshift64*
    randomState_ ^= randomState_ >> 12;
    randomState_ ^= randomState_ << 25;
    randomState_ ^= randomState_ >> 27;
    const std::uint64_t r = randomState_ * 0x2545f4914f6cdd1dull;
    return static_cast<float>(r >> 40) / static_cast<float>(1u << 24) * 2.0f - 1.0f;
}

void ParticleSystem::setTotalParticles(unsigned n) {
    particles_.assign(n, Particle{});
    quads_.assign(n, ParticleQuad{});
    count_ = 0;
    config_.maxParticles = n;
}

void ParticleSystem::setConfig(const ParticleConfig& config) {
    const unsigned total = config_.maxParticles;
    config_ = config;
    config_.maxParticles = total;
}

void ParticleSystem::resetSystem() {
    active_ = true;
    elapsed_ = 0;
    emitCounter_ = 0;
    count_ = 0;
}

void ParticleSystem::stopSystem() {
    active_ = false;
    elapsed_ = config_.duration;
    emitCounter_ = 0;
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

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

void ParticleSystem::addParticle(Vec2 emitterPos) {
    Particle& p = particles_[count_++];
    const ParticleConfig& c = config_;
    p.timeToLive = std::max(0.0f, c.lifespan + c.lifespanVariance * randomMinus1To1());
    const float life = p.timeToLive;
    p.pos = Vec2(c.positionVariance.x * randomMinus1To1(), c.positionVariance.y * randomMinus1To1());
    p.startPos = emitterPos;

    auto varied = [this](const Color4F& base, const Color4F& variance) {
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
        p.dir = Vec2(std::cos(angle), std::sin(angle)) * speed;
        p.radialAccel = c.radialAcceleration + c.radialAccelerationVariance * randomMinus1To1();
        p.tangentialAccel = c.tangentialAcceleration + c.tangentialAccelerationVariance * randomMinus1To1();
    } else {
        const float startRadius = c.maxRadius + c.maxRadiusVariance * randomMinus1To1();
        const float endRadius = c.minRadius + c.minRadiusVariance * randomMinus1To1();
        p.radius = startRadius;
        p.deltaRadius = life > 0 ? (endRadius - startRadius) / life : 0;
        p.angle = angle;
        p.degreesPerSecond =
            (c.rotatePerSecond + c.rotatePerSecondVariance * randomMinus1To1()) * kRadiansPerDegree;
        p.pos = Vec2(-std::cos(p.angle) * p.radius, -std::sin(p.angle) * p.radius);
    }
}

void ParticleSystem::advance(Particle& p, float dt, EmitterMode mode, Vec2 gravity) {
    if (mode == EmitterMode::Gravity) {
        Vec2 acceleration = gravity;
        // Most emitters have neither term; their particles skip the square root.
        if (p.radialAccel != 0 || p.tangentialAccel != 0) {
            Vec2 radial;
            const float distance = p.pos.length();
            if (distance > 0) radial = p.pos * (1.0f / distance);
            const Vec2 tangential = Vec2(-radial.y, radial.x) * p.tangentialAccel;
            acceleration = radial * p.radialAccel + tangential + gravity;
        }
        p.dir = p.dir + acceleration * dt;
        p.pos = p.pos + p.dir * dt;
    } else {
        // Radius mode: the particle circles the emission point as the radius moves to its end value.
        p.angle += p.degreesPerSecond * dt;
        p.radius += p.deltaRadius * dt;
        p.pos = Vec2(-std::cos(p.angle) * p.radius, -std::sin(p.angle) * p.radius);
    }
    p.color = Color4F{p.color.r + p.deltaColor.r * dt, p.color.g + p.deltaColor.g * dt,
                      p.color.b + p.deltaColor.b * dt, p.color.a + p.deltaColor.a * dt};
    p.size = std::max(0.0f, p.size + p.deltaSize * dt);
    p.rotation += p.deltaRotation * dt;
}

void ParticleSystem::update(float dt) {
    if (active_ && config_.emissionRate > 0) {
        const float interval = 1.0f / config_.emissionRate;
        // A full system does not bank emissions for later.
        if (count_ < particles_.size()) emitCounter_ += dt;
        const Vec2 at = emitterPosition();
        while (count_ < particles_.size() && emitCounter_ > interval) {
            addParticle(at);
            emitCounter_ -= interval;
        }
    }
    if (active_) {
        elapsed_ += dt;
        if (config_.duration >= 0 && elapsed_ >= config_.duration) stopSystem();
    }

    // Locals: every particle written below might alias this node's fields, which would have them
    // read again for every particle.
    const EmitterMode mode = config_.mode;
    const Vec2 gravity = config_.gravity;
    Particle* particles = particles_.data();
    std::size_t count = count_;
    for (std::size_t i = 0; i < count;) {
        Particle& p = particles[i];
        p.timeToLive -= dt;
        if (p.timeToLive > 0) {
            advance(p, dt, mode, gravity);
            ++i;
        } else {
            p = particles[--count];
        }
    }
    count_ = count;

    if (!active_ && count_ == 0 && autoRemoveOnFinish_ && getParent()) {
        // Survive until the end of the frame: the scheduler is still calling us.
        retain();
        removeFromParentAndCleanup(true);
        autorelease();
    }
}

Vec2 ParticleSystem::particlePosition(std::size_t i) const {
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

void ParticleSystem::draw(Renderer& renderer, const AffineTransform& nodeToWorld, float opacity) {
    if (count_ == 0) return;
    // Copies: every quad written below might alias the caller's transform or this node's arrays,
    // which would have each of them read again for every particle.
    const AffineTransform world = nodeToWorld;
    // Free and relative particles stay at their emission point as the emitter moves away: the
    // emission point goes to the world through `emitted` (for free particles it was recorded in
    // world space already), the particle's own offset through the node's linear part.
    AffineTransform emitted;
    if (config_.positionType == ParticlePositionType::Relative)
        emitted = world.concat(parentToNodeTransform());
    const bool grouped = config_.positionType == ParticlePositionType::Grouped;
    const Vec2 origin(world.tx, world.ty);
    const Particle* particles = particles_.data();
    ParticleQuad* quads = quads_.data();
    const std::size_t count = count_;

    for (std::size_t i = 0; i < count; ++i) {
        const Particle& p = particles[i];
        Vec2 at = world.apply(p.pos);
        if (!grouped) at = at + emitted.apply(p.startPos) - origin;
        AffineTransform placed{world.a, world.b, world.c, world.d, at.x, at.y};
        if (p.rotation != 0) placed = placed.concat(AffineTransform::rotation(p.rotation));
        const Color4B color{unitToByte(p.color.r), unitToByte(p.color.g), unitToByte(p.color.b),
                            unitToByte(p.color.a * opacity)};
        quads[i] = ParticleQuad{placed, p.size, color};
    }
    ParticleMesh mesh;
    mesh.texture = texture_.get();
    if (texture_) mesh.texturePixels = Rect(Vec2(), texture_->getContentSize());
    mesh.blend = config_.blend;
    mesh.quads = std::span<const ParticleQuad>(quads, count);
    renderer.drawParticles(mesh);
}

}  // namespace engine
