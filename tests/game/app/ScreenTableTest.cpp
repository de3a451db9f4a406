// The table of screens: every screen of the game under its name, each built as a scene holding its
// own layer, with the QA shake detector on every game screen when that setting is on and on none
// when it is off. The feedback screen never carries one: it would open over itself.

#include "GameHarnessTest.h"
#include "ScopedEnv.h"
#include "app/ScreenTable.h"
#include "feedback/FeedBackForm.h"
#include "toolkit/AISNavigation.h"

#include <engine/scene/Scene.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>

namespace quillamore {
namespace {

struct ScreenRow {
    ScreenId id;
    const char* layerClass;
    bool carriesShakeDetector;  // when the setting is on
};

const ScreenRow kScreens[] = {
    {ScreenId::MainMenu, "HelloWorld", true},
    {ScreenId::CharacterSelection, "CharSelectionScreen", true},
    {ScreenId::RoomSelection, "levelscreen", true},
    {ScreenId::Bedroom, "badroomview", true},
    {ScreenId::Bathroom, "bathroom", true},
    {ScreenId::Hospital, "hospitalview", true},
    {ScreenId::Feedback, "FeedBack", false},
};

int shakeDetectors(const engine::Scene& scene) {
    const auto& children = scene.getChildren();
    return static_cast<int>(std::count_if(children.begin(), children.end(), [](engine::Node* child) {
        return dynamic_cast<FeedBackForm*>(child) != nullptr;
    }));
}

class ScreenTableTest : public testing::GameHarnessTest {
protected:
    void SetUp() override { startHarness(QUILLAMORE_GENERATED_ASSETS); }
};

TEST_F(ScreenTableTest, HoldsEveryScreenOnce) {
    EXPECT_EQ(screenTable().size(), std::size(kScreens));
    for (const ScreenRow& row : kScreens) {
        SCOPED_TRACE(row.layerClass);
        EXPECT_EQ(std::count_if(screenTable().begin(), screenTable().end(),
                                [&row](const ScreenEntry& entry) { return entry.id == row.id; }),
                  1);
    }
}

TEST_F(ScreenTableTest, BuildsEachScreenWithItsLayerAndTheShakeDetectorOnlyWhenItIsOn) {
    for (const bool shakeOn : {false, true}) {
        const ScopedEnv shake("QUILLAMORE_FEEDBACK_SHAKE", shakeOn ? "1" : "0");
        for (const ScreenRow& row : kScreens) {
            SCOPED_TRACE(std::string(row.layerClass) + (shakeOn ? ", shake on" : ", shake off"));
            engine::Scene* scene = makeScreen(row.id);
            ASSERT_NE(scene, nullptr);
            // Shown, so that the next one tears it down.
            AISNavigation::presentView(scene);
            harness().step();
            EXPECT_EQ(runningClass(), row.layerClass);
            EXPECT_EQ(shakeDetectors(*scene), shakeOn && row.carriesShakeDetector ? 1 : 0);
        }
    }
}

}  // namespace
}  // namespace quillamore
