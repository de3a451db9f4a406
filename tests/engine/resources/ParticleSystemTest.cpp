/*
 * Runs particle systems in fixed steps of a sixtieth of a second and compares where the particles
 * are, how many live and what is drawn with values worked out by hand. Most tests call update
 * directly through run and runUntilEmitted; the tests about finishing put the system in a running
 * scene and let the harness advance it. Emission need not start on the first frame, so tests of
 * motion first wait for a particle and count from there. One test counts allocations through
 * global counters fed by an address sanitizer hook.
 */
#include "ResourceTestSupport.h"

#include <engine/base/Director.h>
#include <engine/scene/ParticleSystem.h>
#include <engine/scene/Scene.h>

#include <atomic>
#include <cmath>
#include <numbers>

#if defined(__SANITIZE_ADDRESS__)
// Declared by hand for the allocation test. GCC defines the macro when the address sanitizer is
// on, and the function exists only in its runtime.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*)(const volatile void*, std::size_t),
                                                         void (*)(const volatile void*));
#endif

namespace engine {
namespace {

using testsupport::QuadRecorder;
using testsupport::ResourceTest;

constexpr float kDt = 1.0f / 60;

// Counted only where the address sanitizer lets the test hook allocations.
[[maybe_unused]] std::atomic<bool> countingAllocations{false};
[[maybe_unused]] std::atomic<int> allocations{0};

class ParticleSystemTest : public ResourceTest {
protected:
    // Written before any test body runs, because the particle files name this picture as their
    // texture.
    ParticleSystemTest() { assets_.writePng("spark.png", 8, 8); }

    static void run(ParticleSystem* system, int frames) {
        // Steps the system alone, without a scene or the director.
        for (int i = 0; i < frames; ++i) system->update(kDt);
    }
    // Frames until the first particle appears.
    static int runUntilEmitted(ParticleSystem* system) {
        // Gives up after 600 frames, ten seconds of particle time, so a system that never emits
        // fails the test instead of hanging it.
        for (int frame = 1; frame <= 600; ++frame) {
            system->update(kDt);
            if (system->getParticleCount() > 0) return frame;
        }
        // An ASSERT needs a function that returns void, so this records the failure and the
        // calling test goes on with 0.
        ADD_FAILURE() << "nothing emitted";
        return 0;
    }
    Scene* runScene() {
        Scene* scene = Scene::create();
        Director::getInstance()->runWithScene(scene);
        // One step lets the director take up the scene before a test adds anything to it.
        harness_->step();
        return scene;
    }
};

TEST_F(ParticleSystemTest, GravityModeFollowsTheThrowOfItsParticle) {
    ParticleSystem* system = ParticleSystem::create("particle_gravity.plist");
    ASSERT_NE(system, nullptr);
    EXPECT_STREQ(system->typeName(), "ParticleSystem");
    EXPECT_EQ(system->imageName(), "particle_gravity.plist");
    EXPECT_TRUE(system->isActive());
    EXPECT_EQ(system->getTotalParticles(), 1u);
    EXPECT_FLOAT_EQ(system->getEmissionRate(), 1.0f);
    EXPECT_EQ(system->getBlendFunc(), (BlendFunc{BlendFactor::SrcAlpha, BlendFactor::One}));
    ASSERT_NE(system->getTexture(), nullptr);
    EXPECT_EQ(system->getTexture()->getName(), "spark.png");

    runUntilEmitted(system);
    run(system, 29);
    // Thrown along +x at 60 points/s with gravity -120: x = 60 t, y = -60 t^2 (the file's source
    // position does not move it). The age comes from x, which has no acceleration.
    const Vec2 at = system->particlePosition(0);
    const float t = at.x / 60;
    // The frame of emission plus 29 more make about 30 / 60 = 0.5 s. The margin of one and a half
    // frames covers how much of its first frame the particle has lived.
    EXPECT_NEAR(t, 0.5f, 1.5f * kDt);
    // At t = 0.5, x is 30 and y is -15. Stepping the speed frame by frame can miss the exact curve
    // by about 120 * (1/60) * 0.5 / 2 = 0.5 points, which the margin of 1 allows.
    EXPECT_NEAR(at.y, -60 * t * t, 1.0f);
}

TEST_F(ParticleSystemTest, RadiusModeCirclesInwardsAtTheGivenRate) {
    ParticleSystem* system = ParticleSystem::create("particle_radius.plist");
    runUntilEmitted(system);
    // Both checks compare two moments 30 frames apart, so the particle's age and angle at the
    // first one do not matter.
    const Vec2 first = system->particlePosition(0);
    run(system, 30);
    const Vec2 later = system->particlePosition(0);

    // From radius 100 to 20 over the one-second life: 40 points closer after half a second.
    EXPECT_NEAR(first.length() - later.length(), 40.0f, 0.5f);
    // 90 degrees a second: a quarter of that in half a second.
    const float turned = std::atan2(later.y, later.x) - std::atan2(first.y, first.x);
    // atan2 jumps from pi to -pi, so the plain difference can be a full turn off. Going from 170
    // to -145 degrees gives -315, which remainder folds back to 45.
    EXPECT_NEAR(std::remainder(turned, 2 * std::numbers::pi_v<float>), std::numbers::pi_v<float> / 4, 0.01f);
}

TEST_F(ParticleSystemTest, PositionTypeDecidesWhetherParticlesFollowTheEmitter) {
    struct Case {
        ParticlePositionType type;
        Vec2 expected;  // where the particle is drawn, in the emitter's space, after the emitter moved by
                        // (100, 0)
    };
    // Free and Relative particles stay where they were emitted when the emitter alone moves, so
    // they fall 100 behind it. Grouped ones are carried along.
    for (const Case c : {Case{ParticlePositionType::Free, Vec2(-100, 0)},
                         Case{ParticlePositionType::Relative, Vec2(-100, 0)},
                         Case{ParticlePositionType::Grouped, Vec2(0, 0)}}) {
        // Holds the parent, and through it the system, for the length of the round.
        RefPtr<Node> parent(Node::create());
        ParticleSystem* system = ParticleSystem::create("particle_radius.plist");
        ParticleConfig still = system->config();
        // A radius of zero pins the particle to its emission point, so any offset measured later
        // comes from moving the emitter.
        still.maxRadius = still.minRadius = 0;
        system->setConfig(still);
        system->setPositionType(c.type);
        parent->addChild(system);
        parent->setPosition(50, 50);
        system->setPosition(100, 100);
        // The particle has to be born at the old position, before the move below.
        runUntilEmitted(system);

        system->setPosition(200, 100);
        const Vec2 at = system->particlePosition(0);
        EXPECT_NEAR(at.x, c.expected.x, 1e-3f) << static_cast<int>(c.type);
        EXPECT_NEAR(at.y, c.expected.y, 1e-3f) << static_cast<int>(c.type);
    }
}

TEST_F(ParticleSystemTest, FreeParticlesStayPutWhenTheParentMoves) {
    RefPtr<Node> parent(Node::create());
    ParticleSystem* free = ParticleSystem::create("particle_radius.plist");
    ParticleConfig still = free->config();
    still.maxRadius = still.minRadius = 0;
    free->setConfig(still);
    parent->addChild(free);
    runUntilEmitted(free);

    // Only the parent moves; the system keeps its place inside it. The particle stays put in the
    // world, so seen from the emitter it shifts the opposite way, by (-30, 10).
    parent->setPosition(30, -10);
    const Vec2 at = free->particlePosition(0);
    EXPECT_NEAR(at.x, -30, 1e-3f);
    EXPECT_NEAR(at.y, 10, 1e-3f);
}

TEST_F(ParticleSystemTest, TimedSystemStopsEmittingAndRemovesItselfWhenEmpty) {
    Scene* scene = runScene();
    ParticleSystem* system = ParticleSystem::create("particle_timed.plist");
    system->setAutoRemoveOnFinish(true);
    scene->addChild(system);

    harness_->advance(0.25f);
    // The checks fall at 0.25, 0.55 and 0.85 seconds: still emitting, stopped with particles
    // alive, then empty and removed.
    EXPECT_TRUE(system->isActive());
    EXPECT_GT(system->getParticleCount(), 0u);

    harness_->advance(0.3f);
    EXPECT_FALSE(system->isActive());
    EXPECT_EQ(scene->getChildrenCount(), 1u) << "live particles run out first";

    harness_->advance(0.3f);
    // Only the scene is asked here: the system may have been destroyed when it was removed, so its
    // pointer must not be used any more.
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(ParticleSystemTest, EndlessSystemKeepsEmittingAndATimedOneWithoutAutoRemoveStays) {
    Scene* scene = runScene();
    ParticleSystem* endless = ParticleSystem::create("particle_spray.plist");
    ParticleSystem* timed = ParticleSystem::create("particle_timed.plist");
    scene->addChild(endless);
    scene->addChild(timed);

    harness_->advance(5);
    EXPECT_TRUE(endless->isActive());
    EXPECT_GT(endless->getParticleCount(), 20u);
    EXPECT_FALSE(timed->isActive());
    EXPECT_EQ(timed->getParticleCount(), 0u);
    // The finished system is still a child, because removal happens only when
    // setAutoRemoveOnFinish asked for it.
    EXPECT_EQ(scene->getChildrenCount(), 2u);
}

TEST_F(ParticleSystemTest, StopLetsParticlesDieAndResetStartsAfresh) {
    ParticleSystem* system = ParticleSystem::create("particle_spray.plist");
    run(system, 30);
    const std::size_t live = system->getParticleCount();
    ASSERT_GT(live, 0u);

    system->stopSystem();
    EXPECT_FALSE(system->isActive());
    run(system, 1);
    // Fewer is fine, as a particle may reach its natural end in that frame.
    EXPECT_LE(system->getParticleCount(), live) << "nothing new once stopped";
    EXPECT_GT(system->getParticleCount(), 0u) << "live particles are not cut short";
    // 90 frames are a second and a half, enough for the last particle to die.
    run(system, 90);
    EXPECT_EQ(system->getParticleCount(), 0u);

    system->resetSystem();
    EXPECT_TRUE(system->isActive());
    run(system, 30);
    EXPECT_GT(system->getParticleCount(), 0u);
    system->resetSystem();
    // No update runs in between, so resetSystem itself drops the live particles.
    EXPECT_EQ(system->getParticleCount(), 0u);
}

TEST_F(ParticleSystemTest, TheSameSeedRepeatsARunAndAnotherSeedDoesNot) {
    auto positions = [](std::uint32_t seed) {
        // Seeded before the systems are made, so both creations fall within the repeated sequence.
        ParticleSystem::setRandomSeed(seed);
        ParticleSystem* system = ParticleSystem::create("particle_spray.plist");
        ParticleSystem* sibling = ParticleSystem::create("particle_spray.plist");
        for (int i = 0; i < 20; ++i) {
            system->update(kDt);
            // The two take turns, as in a scene, so a repeat also proves that a neighbour does not
            // upset the sequence.
            sibling->update(kDt);
        }
        std::vector<float> out;
        for (std::size_t i = 0; i < system->getParticleCount(); ++i) {
            out.push_back(system->particlePosition(i).x);
            out.push_back(system->particlePosition(i).y);
        }
        std::vector<float> other;
        for (std::size_t i = 0; i < sibling->getParticleCount(); ++i)
            other.push_back(sibling->particlePosition(i).x);
        return std::pair(out, other);
    };
    const auto [first, firstSibling] = positions(7);
    const auto [again, againSibling] = positions(7);
    const auto [otherSeed, otherSibling] = positions(8);
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first, again);
    EXPECT_NE(first, otherSeed);
    // Compares only the x of the first particle. The first list holds x and y and the sibling's
    // holds x alone, so comparing them whole would differ by length even for identical systems.
    EXPECT_NE(std::vector<float>(first.begin(), first.begin() + 1),
              std::vector<float>(firstSibling.begin(), firstSibling.begin() + 1))
        << "two systems made in a row draw different numbers";
}

TEST_F(ParticleSystemTest, DrawsOneQuadPerLiveParticleWithTheFilesBlendAndColour) {
    ParticleSystem* system = ParticleSystem::create("particle_gravity.plist");
    QuadRecorder recorder;
    // Nothing has been emitted before the first update, so a visit draws nothing.
    system->visit(recorder, AffineTransform::identity(), 1);
    EXPECT_TRUE(recorder.quads.empty());

    runUntilEmitted(system);
    system->setOpacity(128);
    system->visit(recorder, AffineTransform::identity(), 1);
    ASSERT_EQ(recorder.quads.size(), 1u);
    const TexturedQuad& quad = recorder.quads[0];
    EXPECT_EQ(quad.texture, system->getTexture());
    EXPECT_EQ(quad.texturePixels, Rect(0, 0, 8, 8));
    EXPECT_EQ(quad.blend, (BlendFunc{BlendFactor::SrcAlpha, BlendFactor::One}));
    // The quad is 10 points wide and centred on its origin, although the picture is 8 by 8: the
    // size comes from the particle, not the texture.
    EXPECT_EQ(quad.local, Rect(-5, -5, 10, 10));
    // Opacity goes into alpha alone. Colours scaled by it would read about (128, 64, 0).
    EXPECT_EQ(quad.color, (Color4B{255, 128, 0, 128}));
    // The quad is centred on its own origin, so mapping (0, 0) to the world gives the particle's
    // position.
    const Vec2 centre = quad.nodeToWorld.apply(Vec2());
    EXPECT_NEAR(centre.x, system->particlePosition(0).x, 1e-4f);
    EXPECT_NEAR(centre.y, system->particlePosition(0).y, 1e-4f);
}

TEST_F(ParticleSystemTest, MissingOrMalformedFileGivesAnEmptyInactiveSystem) {
    for (const char* file : {"particle_malformed.plist", "absent.plist", "frames_format2.plist"}) {
        clearLog();
        ParticleSystem* system = ParticleSystem::create(file);
        // A file that cannot be used still gives a system, with the requested name but nothing to
        // emit, so callers get no null.
        ASSERT_NE(system, nullptr) << file;
        EXPECT_FALSE(system->isActive()) << file;
        EXPECT_EQ(system->imageName(), file);
        run(system, 60);
        EXPECT_EQ(system->getParticleCount(), 0u) << file;
        // One line per file even after 60 updates: the fault is reported on loading, not on every
        // frame.
        EXPECT_EQ(logCount(), 1u) << file;
    }
}

TEST_F(ParticleSystemTest, ARunningSystemDoesNotAllocate) {
#if defined(__SANITIZE_ADDRESS__)
    // A static, so repeating the test in one process installs the hook only once.
    static bool installed = __sanitizer_install_malloc_and_free_hooks(
        [](const volatile void*, std::size_t) {
            // The hook itself must not allocate, or it would call itself; two atomics do not.
            if (countingAllocations) ++allocations;
        },
        [](const volatile void*) {});
    ASSERT_TRUE(installed);
    ParticleSystem* system = ParticleSystem::create("particle_spray.plist");
    // It only counts. A QuadRecorder stores its quads, and its growing vector would be counted as
    // well.
    CountingRenderer renderer;
    // Two seconds of warm-up let buffers reach their working size and the number of particles
    // settle, so the measured frames show steady running.
    run(system, 120);
    ASSERT_GT(system->getParticleCount(), 20u);

    allocations = 0;
    countingAllocations = true;
    for (int i = 0; i < 120; ++i) {
        system->update(kDt);
        system->visit(renderer, AffineTransform::identity(), 1);
    }
    // Switched off before the checks, since the test framework may allocate.
    countingAllocations = false;
    EXPECT_EQ(allocations, 0);
    // Proves that particles were drawn in the measured frames, so zero allocations does not just
    // mean an idle system.
    EXPECT_GT(renderer.quads, 0u);
#else
    GTEST_SKIP() << "allocations are counted through the address sanitizer";
#endif
}

TEST_F(ParticleSystemTest, RadialAccelerationPushesOnlyTheParticlesEmittedWithIt) {
    // Thrown along +x at 10 points/s, no gravity; two particles, half a second apart.
    ParticleSystem* system = ParticleSystem::createWithTotalParticles(2);
    ParticleConfig config = system->config();
    config.lifespan = 10;
    config.emissionRate = 2;
    config.angle = 0;
    config.speed = 10;
    system->setConfig(config);
    runUntilEmitted(system);
    // The second particle is pushed away from its emission point at 100 points/s^2.
    config.radialAcceleration = 100;
    // A particle keeps the acceleration it was born with, so the change reaches the second one but
    // not the first, which is already flying.
    system->setConfig(config);
    int framesBetween = 0;
    // The second particle is due after about 30 frames at 2 per second. The limit of 120 ends the
    // loop if it never comes, and the assertion below then fails.
    while (system->getParticleCount() < 2 && framesBetween < 120) {
        system->update(kDt);
        ++framesBetween;
    }
    ASSERT_EQ(system->getParticleCount(), 2u);
    run(system, 30);

    // The first keeps its straight throw: x = 10 t.
    const float firstAge = static_cast<float>(31 + framesBetween) * kDt;
    // The 31 is the frame of birth plus the 30 run last. With 30 frames between the births the age
    // is 61 / 60 s and x about 10.17.
    EXPECT_NEAR(system->particlePosition(0).x, 10 * firstAge, 1e-3f);
    EXPECT_NEAR(system->particlePosition(0).y, 0, 1e-6f);
    // The second: x = 10 t + 50 t^2, within a step's error.
    const float secondAge = 31 * kDt;
    // 31 frames are about 0.517 s, so x is 5.17 + 13.35 = 18.5. Stepping can miss that by about
    // 100 * (1/60) * 0.517 / 2 = 0.43, within the 0.6.
    EXPECT_NEAR(system->particlePosition(1).x, 10 * secondAge + 50 * secondAge * secondAge, 0.6f);
    EXPECT_NEAR(system->particlePosition(1).y, 0, 1e-6f);
}

TEST_F(ParticleSystemTest, CodeBuiltSystemFillsUpToItsTotal) {
    ParticleSystem* system = ParticleSystem::createWithTotalParticles(50);
    ASSERT_NE(system, nullptr);
    run(system, 120);
    EXPECT_TRUE(system->isActive());
    EXPECT_GT(system->getParticleCount(), 40u);
    // After two seconds the system is nearly full, and the total is a hard limit even while it
    // goes on emitting.
    EXPECT_LE(system->getParticleCount(), 50u);
}

}  // namespace
}  // namespace engine
