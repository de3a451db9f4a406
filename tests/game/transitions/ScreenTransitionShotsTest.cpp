// Every transition kind between two of the game's own screens, with the generated placeholder art:
// a frame saved at the midpoint (into $QUILLAMORE_TRANSITION_SHOTS when set, else the harness's
// temporary folder), and the new screen running once the transition is over.

#include "app/GameState.h"
#include "app/MessageBridge.h"
#include "menu/CharSelectionScreen.h"
#include "menu/HelloWorld.h"
#include "toolkit/AISNavigation.h"

#include <engine/base/Director.h>
#include <engine/render/SdlRenderer.h>
#include <engine/scene/Scene.h>
#include <engine/testing/Harness.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace quillamore {
namespace {

constexpr int kKinds = 34;
constexpr float kDuration = 1.0f;

TEST(ScreenTransitionShots, EveryKindShowsItsMidpointAndEndsOnTheNewScreen) {
    restoreGameStateAtLoad();
    engine::Harness::Options options;
    options.assetFolder = QUILLAMORE_GENERATED_ASSETS;
    engine::Harness harness(options);
    const char* wanted = std::getenv("QUILLAMORE_TRANSITION_SHOTS");
    const std::filesystem::path folder = wanted && *wanted ? wanted : harness.writableFolder();
    std::filesystem::create_directories(folder);
    std::unique_ptr<engine::SdlRenderer> screen = engine::SdlRenderer::createOffscreen(640, 960);
    ASSERT_NE(screen, nullptr);
    engine::Director* director = engine::Director::getInstance();

    for (int kind = 0; kind < kKinds; ++kind) {
        AISNavigation::presentView(HelloWorld::scene());
        harness.advance(2.5f);
        AISNavigation::presentView(CharSelectionScreen::scene(), kind, kDuration);
        harness.advance(kDuration / 2);
        screen->beginFrame(engine::Color4B{0, 0, 0, 255});
        director->drawScene(*screen);
        char name[32];
        std::snprintf(name, sizeof name, "transition-%02d.png", kind);
        EXPECT_TRUE(screen->saveFrame((folder / name).string())) << name;
        screen->endFrame();
        EXPECT_NE(director->getRunningScene()->layerClassName(), "CharSelectionScreen") << "kind " << kind;
        harness.advance(kDuration / 2 + 2 * engine::Harness::kFrame);
        EXPECT_EQ(director->getRunningScene()->layerClassName(), "CharSelectionScreen") << "kind " << kind;
    }
    MessageBridge::removeAll();
    restoreGameStateAtLoad();
}

}  // namespace
}  // namespace quillamore
