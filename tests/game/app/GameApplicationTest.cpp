/*
 * Drives the application shell through rendererInit and its background and foreground hooks, and
 * judges it by global variables, director state and the audio lines the harness records. Each test
 * builds a FreshProcess first, because that resets the application and the globals, and only then
 * sets the store keys or variables that start-up reads. The first rendererInit creates the
 * application and starts it; a repeat while the application exists keeps the scene and refreshes
 * the textures. Tests that look at one later step clear the recorded events just before it.
 */
#include "AppTestSupport.h"
#include "app/GameApplication.h"
#include "app/GameState.h"
#include "app/Languages.h"
#include "app/RendererInit.h"
#include "menu/HelloWorld.h"

#include <engine/base/Director.h>
#include <engine/resources/TextureCache.h>
#include <engine/scene/Node.h>
#include <engine/scene/Scene.h>
#include <engine/services/NotificationCenter.h>
#include <engine/services/RecordingKeyValueStore.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quillamore {
namespace {

using Lines = std::vector<std::string>;

TEST(StartUp, FirstRendererInitRunsTheFirstSceneWithMusic) {
    testing::FreshProcess process("it");
    EXPECT_EQ(GameApplication::sharedApplication(), nullptr);

    rendererInit(1536, 2048);
    engine::Director* director = engine::Director::getInstance();
    ASSERT_NE(GameApplication::sharedApplication(), nullptr);
    EXPECT_EQ(director->getFrameSize(), engine::Size(1536, 2048));
    // The window size does not follow the frame: 1536x2048 is 3:4, while 320x480 is 2:3.
    EXPECT_EQ(director->getWinSize(), engine::Size(320, 480));
    EXPECT_EQ(LanguageID, 11);
    // The load value is 0, so 1 shows that start-up switched the flag on.
    EXPECT_EQ(mainsound, 1);
    // The main menu, built first, sets the music volume of its own accord.
    EXPECT_EQ(process.harness().events().lines("audio"),
              (Lines{"audio\tmusicvolume\t1", "audio\tmusic\tBG.mp3\tloop=1", "audio\tmusicvolume\t1"}));

    process.harness().step();
    ASSERT_NE(director->getRunningScene(), nullptr);
    EXPECT_EQ(director->getRunningScene()->layerClassName(), "HelloWorld");
}

// The device's French alone would give number 2 and LanguageID 1. The stored code 4 replaces only
// LanguageID, so the application's own language query still answers 2.
TEST(StartUp, LocalAppLanguageOverridesTheResolvedId) {
    testing::FreshProcess process("fr");
    process.harness().store().setBoolForKey(kKeyUseLocalAppLanguage, true);
    process.harness().store().setIntegerForKey(kKeyLocalLanguageCode, 4);
    rendererInit(640, 960);
    EXPECT_EQ(LanguageID, 4);
    EXPECT_EQ(GameApplication::sharedApplication()->getCurrentLanguage(), 2);
}

TEST(StartUp, MutedStartPlaysNoMusic) {
    testing::FreshProcess process;
    // Set after the reset in FreshProcess, which would wipe it, and before rendererInit.
    tempsound = 1;
    rendererInit(640, 960);
    EXPECT_EQ(mainsound, 1);
    // With a start position of 0, rfind returns 0 exactly when the line begins with the prefix.
    // The tab after "music" keeps "musicvolume" lines from matching, so setting the volume is
    // still allowed.
    for (const std::string& line : process.harness().events().lines("audio"))
        EXPECT_NE(line.rfind("audio\tmusic\t", 0), 0u) << line;
}

struct LifecycleCase {
    const char* name;
    int mainsound;
    Lines background;  // audio events of the background hook
    Lines foreground;  // audio events of the foreground hook
};

class SoundAroundBackground : public ::testing::TestWithParam<LifecycleCase> {};

TEST_P(SoundAroundBackground, HooksStopTheLoopAndFollowTheSoundFlag) {
    const LifecycleCase& c = GetParam();
    testing::FreshProcess process;
    rendererInit(640, 960);
    process.harness().step();
    // Assigned after start-up, which sets the flag to 1 itself and would overwrite the muted case.
    mainsound = c.mainsound;
    engine::EventRecorder& events = process.harness().events();
    engine::Director* director = engine::Director::getInstance();
    GameApplication& app = *GameApplication::sharedApplication();

    events.clear();
    app.applicationDidEnterBackground();
    EXPECT_FALSE(director->isAnimating());
    EXPECT_EQ(events.lines("audio"), c.background);

    // Drops the pause lines, so the foreground list holds only what the second hook adds. When
    // muted, both lists are empty although the director still stops and resumes animating.
    events.clear();
    app.applicationWillEnterForeground();
    EXPECT_TRUE(director->isAnimating());
    EXPECT_EQ(events.lines("audio"), c.foreground);
}

INSTANTIATE_TEST_SUITE_P(MutedOrNot, SoundAroundBackground,
                         ::testing::Values(LifecycleCase{"SoundOn",
                                                         1,
                                                         {"audio\tpausemusic", "audio\tpauseall"},
                                                         {"audio\tresumemusic", "audio\tresumeall"}},
                                           LifecycleCase{"Muted", 0, {}, {}}),
                         [](const ::testing::TestParamInfo<LifecycleCase>& info) {
                             // The returned text becomes part of the test's name, where GoogleTest
                             // accepts only letters, digits and underscores.
                             return std::string(info.param.name);
                         });

TEST(SurfaceRecreated, KeepsSceneAndStateReloadsTexturesAndPostsForeground) {
    testing::FreshProcess process;
    rendererInit(640, 960);
    process.harness().step();
    engine::Director* director = engine::Director::getInstance();
    engine::Scene* scene = director->getRunningScene();
    ASSERT_NE(scene, nullptr);
    engine::Texture2D* background = director->textureCache().textureForKey("mianscreenBG.png");
    ASSERT_NE(background, nullptr);
    // Saved by value, since the same texture object is asked again after the reload and must then
    // report another generation.
    const auto generation = background->generation();

    // Non-zero values in a scalar and three arrays, so falling back to the load values would show
    // up in the snapshot.
    char_selected = 3;
    badroomingry[2] = 1;
    bathroomingry[3] = 1;
    hosptialingry[6] = 1;
    const std::vector<int> state = testing::snapshotGameState();

    // The node is in no scene, so this reference is what keeps it alive until the observer is
    // removed.
    engine::RefPtr<engine::Node> observer(engine::Node::create());
    int heard = 0;
    director->notificationCenter().addObserver(
        observer.get(), [&heard](engine::Ref*) { ++heard; }, engine::kEventComeToForeground);
    process.harness().events().clear();

    // The application already exists here, so this call takes the path of a re-created surface
    // instead of starting up.
    rendererInit(640, 960);
    process.harness().step();

    EXPECT_EQ(heard, 1);
    EXPECT_NE(background->generation(), generation);
    EXPECT_EQ(director->getRunningScene(), scene);
    EXPECT_EQ(director->getSceneCount(), 1u);
    EXPECT_EQ(testing::snapshotGameState(), state);
    // The start-up hook did not run again.
    EXPECT_TRUE(process.harness().events().lines("audio").empty());
    // The callback holds a reference to the local heard, so it must be unregistered before the
    // test returns.
    director->notificationCenter().removeAllObservers(observer.get());
}

}  // namespace
}  // namespace quillamore
