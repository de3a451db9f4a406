/*
 * Checks the toolkit calls that work on loaded resources: frame animations, the texture cache and
 * particle systems. The fixture points the engine at a folder of test assets and starts an empty
 * scene before each test. Results are then read from the texture cache, from the nodes or from the
 * log lines the harness has recorded. Several tests depend on stepping, either to advance an
 * animation or to let the autorelease pool drop its objects.
 */
#include "toolkit/AISArray.h"
#include "toolkit/AISFrameAnimation.h"
#include "toolkit/AISImage.h"
#include "toolkit/AISMemoryManagement.h"
#include "toolkit/AISParticle.h"
#include "toolkit/AISString.h"

#include <engine/base/Director.h>
#include <engine/resources/TextureCache.h>
#include <engine/scene/ParticleSystem.h>
#include <engine/scene/Scene.h>
#include <engine/testing/Harness.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

engine::Harness::Options withFixtures() {
    engine::Harness::Options options;
    // The fixture path is a macro that must be defined by the build as a string.
    options.assetFolder = std::string(QUILLAMORE_TEST_FIXTURES) + "/resources";
    return options;
}

class ResourceFacadesTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene_ = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene_);
        harness_.step();
    }

    engine::TextureCache& textures() { return engine::Director::getInstance()->textureCache(); }
    std::vector<std::string> logLines() { return harness_.events().lines("log"); }

    // Built before SetUp runs, so the director already has its asset folder when the scene is
    // started.
    engine::Harness harness_{withFixtures()};
    engine::Scene* scene_ = nullptr;
};

TEST_F(ResourceFacadesTest, ApplyFrameShowsEachPictureForTheDelay) {
    // The closing nullptr ends the list, so three names give three frames of 0.1 s each and a
    // duration of 0.3 s.
    AISArray* names =
        AISArray::setObjects(AISString::string("cat_blink_1.png"), AISString::string("cat_blink_2.png"),
                             AISString::string("cat_blink_3.png"), nullptr);
    engine::Animate* animate = AISFrameAnimation::applyFrame(0.1f, names);
    ASSERT_NE(animate, nullptr);
    EXPECT_FLOAT_EQ(animate->getDuration(), 0.3f);
    ASSERT_EQ(animate->getAnimation()->getFrames().size(), 3u);

    AISImage* image = AISImage::imageAdd(scene_, "cat_blink_0.png", 0, 0);
    image->applyAction(animate);
    // One step is about 0.017 s, within the first 0.1 s, so the starting picture has already given
    // way to the first frame.
    harness_.step(1);
    EXPECT_EQ(image->getTexture(), textures().textureForKey("cat_blink_1.png"));
    harness_.step(6);  // 0.117 s
    EXPECT_EQ(image->getTexture(), textures().textureForKey("cat_blink_2.png"));
    // 19 steps in all make about 0.317 s, past the end at 0.3 s: the last picture stays and the
    // image does not go back to the one it started with.
    harness_.step(12);
    EXPECT_EQ(image->getTexture(), textures().textureForKey("cat_blink_3.png"));

    EXPECT_EQ(AISFrameAnimation::applyFrame(0.1f, nullptr), nullptr);
}

TEST_F(ResourceFacadesTest, ReleaseImageCatchDropsAllUnusedOrOneTexture) {
    AISImage* kept = AISImage::imageAdd(scene_, "a.png", 0, 0);
    // Neither image gets a parent, so the autorelease pool alone keeps them and their hold on the
    // textures ends with the next step.
    AISImage::imageAdd("b.png");
    AISImage::imageAdd("c.png");
    harness_.step();  // b and c are held by the cache alone now
    ASSERT_EQ(textures().textureCount(), 3u);

    // The three calls go from narrow to broad: by name only c goes, the unused sweep takes b but
    // spares a because a sprite still uses it, and the last call empties the cache even of a.
    AISMemoryManagement::releaseImageCatchForName("c.png");
    EXPECT_EQ(textures().textureForKey("c.png"), nullptr);
    AISMemoryManagement::releaseUnusedImageCatch();
    EXPECT_EQ(textures().textureForKey("b.png"), nullptr);
    EXPECT_EQ(textures().textureForKey("a.png"), kept->getTexture());
    AISMemoryManagement::releaseAllImageCatch();
    EXPECT_EQ(textures().textureCount(), 0u);
}

TEST_F(ResourceFacadesTest, FetchImageCatchMemoryLogsEachCachedTexture) {
    textures().addImage("a.png");
    textures().addImage("b.png");
    // Drops whatever was recorded while loading, so the count below covers only the report itself.
    harness_.events().clear();
    AISMemoryManagement::fetchImageCatchMemory();
    const std::vector<std::string> lines = logLines();
    ASSERT_EQ(lines.size(), 2u);
    // Searching backwards from position 0 can match only at the start of the line, so this is a
    // prefix test and the rest of the line may vary.
    EXPECT_EQ(lines[0].rfind("log\t\"a.png\"", 0), 0u) << lines[0];
    EXPECT_EQ(lines[1].rfind("log\t\"b.png\"", 0), 0u) << lines[1];
}

TEST_F(ResourceFacadesTest, ParticleAddPlacesAndAttachesTheSystem) {
    engine::ParticleSystem* particles = AISParticle::particleAdd(scene_, "particle_gravity.plist", 30, 40);
    ASSERT_NE(particles, nullptr);
    EXPECT_EQ(particles->getParent(), scene_);
    EXPECT_EQ(particles->getPosition(), engine::Vec2(30, 40));
    EXPECT_EQ(particles->imageName(), "particle_gravity.plist");
}

TEST_F(ResourceFacadesTest, ParticleChangeOnlySaysItIsNotImplemented) {
    AISParticle::particleChange("particle_radius.plist");
    // The list holds everything logged since the test began, so this single message is the only
    // one allowed.
    EXPECT_EQ(logLines(), (std::vector<std::string>{"log\tAISParticle: particle change not implemented."}));
}

}  // namespace
