// The generated art as the engine sees it: picture sizes from the PNG headers, frame lists through
// the sprite-frame cache, particle files through the particle system.

#include "AssetTestSupport.h"

#include <engine/base/Director.h>
#include <engine/resources/SpriteFrameCache.h>
#include <engine/resources/Texture2D.h>
#include <engine/resources/TextureCache.h>
#include <engine/scene/ParticleSystem.h>
#include <engine/testing/Harness.h>

#include <SDL.h>

#include <cstring>
#include <set>

namespace quillamore::assets {
namespace {

using testing::entriesOf;
using testing::kGeneratedFolder;
using testing::shippedManifest;

class EngineWithGeneratedAssets : public ::testing::Test {
protected:
    EngineWithGeneratedAssets() : harness_(options()) {}

    static engine::Harness::Options options() {
        engine::Harness::Options o;
        o.assetFolder = kGeneratedFolder.string();
        return o;
    }

    engine::Harness harness_;
};

using GeneratedPictures = EngineWithGeneratedAssets;

TEST_F(GeneratedPictures, HaveTheListedSizes) {
    std::size_t checked = 0;
    for (const AssetKind kind : {AssetKind::Image, AssetKind::Sheet})
        for (const auto& entry : entriesOf(kind)) {
            const auto texture = engine::Texture2D::load(entry.file);
            ASSERT_TRUE(texture);
            EXPECT_FALSE(texture->isMissing()) << entry.file;
            EXPECT_EQ(texture->getPixelsWide(), entry.width) << entry.file;
            EXPECT_EQ(texture->getPixelsHigh(), entry.height) << entry.file;
            ++checked;
        }
    EXPECT_GT(checked, 300u);
}

using GeneratedFrameLists = EngineWithGeneratedAssets;

std::string pixelsOf(engine::SpriteFrame* frame) {
    const engine::Image& pixels = frame->getTexture()->pixels();
    const engine::Rect& r = frame->getRect();
    std::string out;
    for (int row = static_cast<int>(r.origin.y); row < static_cast<int>(r.origin.y + r.size.height); ++row) {
        const auto* start = reinterpret_cast<const char*>(pixels.row(row)) + static_cast<int>(r.origin.x) * 4;
        out.append(start, static_cast<std::size_t>(r.size.width) * 4);
    }
    return out;
}

TEST_F(GeneratedFrameLists, LoadEveryFrameAtTheListedSizeFromTheirSheet) {
    engine::SpriteFrameCache& cache = engine::Director::getInstance()->spriteFrameCache();
    for (const auto& entry : entriesOf(AssetKind::Frames)) {
        // Lists share frame names, and the cache keeps the frame loaded last: one list at a time.
        cache.removeSpriteFrames();
        cache.addSpriteFramesWithFile(entry.file);
        const auto numbers = parseNumberList(*entry.recipeValue("frames"));
        ASSERT_TRUE(numbers);
        EXPECT_EQ(cache.frameCount(), numbers->size()) << entry.file;
        for (const int n : *numbers) {
            const std::string name = *entry.recipeValue("prefix") + std::to_string(n) + ".png";
            engine::SpriteFrame* frame = cache.spriteFrameByName(name);
            ASSERT_NE(frame, nullptr) << entry.file << " lacks " << name;
            EXPECT_EQ(frame->getOriginalSize().width, static_cast<float>(entry.width)) << name;
            EXPECT_EQ(frame->getOriginalSize().height, static_cast<float>(entry.height)) << name;
            EXPECT_EQ(frame->getTexture()->getName(), *entry.recipeValue("texture")) << name;
            EXPECT_FALSE(frame->getTexture()->isMissing()) << name;
        }
    }
}

// An expression is seen to play and the gaze to turn only when no two frames of a sheet are alike.
TEST_F(GeneratedFrameLists, EveryFrameOfASheetLooksDifferent) {
    engine::SpriteFrameCache& cache = engine::Director::getInstance()->spriteFrameCache();
    for (const auto& entry : entriesOf(AssetKind::Frames)) {
        if (entry.recipeValue("prefix") != "char1_") continue;  // one animal: the drawing is the same for all
        cache.removeSpriteFrames();
        cache.addSpriteFramesWithFile(entry.file);
        std::set<std::string> looks;
        const auto numbers = parseNumberList(*entry.recipeValue("frames"));
        for (const int n : *numbers) {
            engine::SpriteFrame* frame = cache.spriteFrameByName("char1_" + std::to_string(n) + ".png");
            ASSERT_NE(frame, nullptr);
            std::string look = pixelsOf(frame);
            EXPECT_TRUE(looks.insert(std::move(look)).second)
                << entry.file << " frame " << n << " repeats another";
        }
    }
}

// The cache keeps whichever list named a frame last, so a frame two lists share must look the same
// in both, or the neutral pose would change with the expression played before it.
TEST_F(GeneratedFrameLists, FramesSharedByTwoListsLookTheSame) {
    engine::SpriteFrameCache& cache = engine::Director::getInstance()->spriteFrameCache();
    const struct {
        const char *first, *second, *frame;
    } shared[] = {{"char1_happy.plist", "char1_sad.plist", "char1_47.png"},
                  {"char3_eyeblink.plist", "char3_simpleeyeblink.plist", "char3_5.png"}};
    for (const auto& s : shared) {
        cache.removeSpriteFrames();
        cache.addSpriteFramesWithFile(s.first);
        engine::RefPtr<engine::SpriteFrame> fromFirst(cache.spriteFrameByName(s.frame));
        cache.addSpriteFramesWithFile(s.second);
        engine::SpriteFrame* fromSecond = cache.spriteFrameByName(s.frame);
        ASSERT_TRUE(fromFirst && fromSecond) << s.frame;
        ASSERT_NE(fromFirst->getTexture(), fromSecond->getTexture())
            << "the second list did not replace the frame";
        EXPECT_TRUE(pixelsOf(fromFirst.get()) == pixelsOf(fromSecond)) << s.frame;
    }
}

using GeneratedParticleFiles = EngineWithGeneratedAssets;

TEST_F(GeneratedParticleFiles, MakeActiveSystemsWithTheirTexture) {
    for (const auto& entry : entriesOf(AssetKind::Particle)) {
        engine::ParticleSystem* system = engine::ParticleSystem::create(entry.file);
        ASSERT_NE(system, nullptr) << entry.file;
        EXPECT_TRUE(system->isActive()) << entry.file;
        EXPECT_GT(system->getTotalParticles(), 0u) << entry.file;
        ASSERT_NE(system->getTexture(), nullptr) << entry.file;
        EXPECT_FALSE(system->getTexture()->isMissing()) << entry.file;
        EXPECT_EQ(system->config().textureFileName, *entry.recipeValue("texture")) << entry.file;
    }
}

// Endless effects keep emitting; one-off bursts stop by themselves so a finished task's burst ends.
TEST_F(GeneratedParticleFiles, BurstsEndAndAmbientEffectsLast) {
    for (const auto& entry : entriesOf(AssetKind::Particle)) {
        engine::ParticleSystem* system = engine::ParticleSystem::create(entry.file);
        const std::string style = *entry.recipeValue("style");
        const bool oneOff = style == "burst" || style == "sparkle";
        EXPECT_EQ(system->getDuration() > 0, oneOff) << entry.file;
        EXPECT_GT(system->getEmissionRate(), 0.0f) << entry.file;
    }
}

}  // namespace
}  // namespace quillamore::assets
