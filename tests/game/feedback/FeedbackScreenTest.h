#pragma once
// The feedback screens' tests share a headless harness over the placeholder art, a plain coloured
// scene carrying the shake detector, the game state at its load values, and the points of the
// screen's buttons in design space.

#include "EventLines.h"
#include "ScopedEnv.h"
#include "app/GameState.h"
#include "feedback/FeedBack.h"
#include "feedback/FeedBackForm.h"

#include <engine/base/Director.h>
#include <engine/scene/LayerColor.h>
#include <engine/scene/Scene.h>
#include <engine/testing/Harness.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace quillamore::testing {

inline constexpr engine::Vec2 kCancel{145, 974};
inline constexpr engine::Vec2 kSend{650, 974};
inline constexpr engine::Vec2 kPen{134, 50};
inline constexpr engine::Vec2 kTextTool{384, 50};
inline constexpr engine::Vec2 kEraser{634, 50};
inline constexpr engine::Vec2 kSecondColour{249, 150};
inline constexpr engine::Vec2 kClosePanel{670, 900};
inline constexpr engine::Color4B kSceneColour{30, 160, 90, 255};

class FeedbackScreenTest : public ::testing::Test {
protected:
    explicit FeedbackScreenTest(const std::string& language = "en") : harness_(options(language)) {
        restoreGameStateAtLoad();
    }
    ~FeedbackScreenTest() override { restoreGameStateAtLoad(); }

    static engine::Harness::Options options(const std::string& language) {
        engine::Harness::Options o;
        o.assetFolder = QUILLAMORE_GENERATED_ASSETS;
        o.language = language;
        return o;
    }

    // A plain scene with the detector, as a QA build's scenes carry it, running.
    void startUnderlyingScene() {
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(engine::LayerColor::create(kSceneColour));
        scene->addChild(FeedBackForm::create());
        engine::Director::getInstance()->runWithScene(scene);
        harness_.step();
        underlying_ = scene;
    }
    // Shakes and lets the pushed screen start.
    FeedBack* shakeOpen() {
        harness_.accelerate(3, 3, 3);
        harness_.step(2);
        return screen();
    }
    FeedBack* openScreen() {
        startUnderlyingScene();
        return shakeOpen();
    }
    FeedBack* screen() const {
        engine::Scene* scene = harness_.runningScene();
        if (!scene || scene->getChildren().empty()) return nullptr;
        return dynamic_cast<FeedBack*>(scene->getChildren().front());
    }
    void tap(engine::Vec2 p) { harness_.tap(p.x, p.y); }
    // Down, a move every frame along the line, up.
    void drag(engine::Vec2 from, engine::Vec2 to, int moves = 10) {
        harness_.touchDown(from.x, from.y);
        harness_.step();
        for (int i = 1; i <= moves; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(moves);
            harness_.touchMove(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t);
            harness_.step();
        }
        harness_.touchUp(to.x, to.y);
        harness_.step();
    }
    Lines lines(const char* kind) { return harness_.events().lines(kind); }
    void clearEvents() { harness_.events().clear(); }

    engine::Harness harness_;
    engine::Scene* underlying_ = nullptr;
};

}  // namespace quillamore::testing
