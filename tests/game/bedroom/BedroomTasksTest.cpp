// Every bedroom task for every animal, through the drags a child would make: the task's element of
// badroomingry, its line and burst; a later visit shows it finished; a new animal shows it undone.

#include "BedroomTestSupport.h"

#include <engine/scene/LayerColor.h>

#include <gtest/gtest.h>

namespace quillamore::testing {
namespace {

using namespace bedroom;

struct TaskCase {
    const char* name;
    int tool;
    const char* line;  // besides "Partical.m4a"; null for none
};

const TaskCase kTasks[] = {
    {"Comb", kComb, "good.mp3"},        {"Teeth", kToothbrush, nullptr},
    {"Spray", kSpray, "very nice.mp3"}, {"Germs", kGermRemover, "very nice.mp3"},
    {"Ear", kEarCleaner, nullptr},
};

const char* const kCleanUpperTeeth[] = {"catmouthClein-Upper-Teeth.png", "cowmouthClein-Upper-Teeth.png",
                                        "dogmouthClein-Upper-Teeth.png", "hippomouthClein-Upper-Teeth.png"};

class BedroomTaskTest : public BedroomTest, public ::testing::WithParamInterface<std::tuple<int, TaskCase>> {
protected:
    int animal() const { return std::get<0>(GetParam()); }
    const TaskCase& task() const { return std::get<1>(GetParam()); }

    // Whether the room just built shows the task's dirt gone.
    bool showsFinished() const {
        switch (task().tool) {
            case kComb:
                for (int i = 1; i <= kHairCount; ++i)
                    if (onScreen(room->hair(i))) return false;
                return true;
            case kSpray:
                for (int i = 1; i <= kDotCount; ++i)
                    if (onScreen(room->blackDot(i))) return false;
                return true;
            case kGermRemover:
                for (int i = 1; i <= kGermCount; ++i)
                    if (onScreen(room->germ(i))) return false;
                return true;
            case kToothbrush:
                // The close-up is closed (scale 0), so its pictures are judged in its own coordinates.
                return room->upperTeethPicture()->imageName() == kCleanUpperTeeth[animal() - 1] &&
                       room->teethBubble(1)->getPosition().x > 320;
            case kEarCleaner:
                return room->earCleanerInCloseUp() == nullptr && room->earDustSpot(1)->getPosition().x > 320;
        }
        return false;
    }
};

TEST_P(BedroomTaskTest, CompletesThroughADragAndStaysDoneUntilANewAnimal) {
    enterBedroom(animal());
    ASSERT_FALSE(showsFinished());
    harness().events().clear();

    doTask(task().tool);
    EXPECT_EQ(badroomingry[task().tool], 1);
    EXPECT_EQ(effectCount("Partical.m4a"), 1);
    if (task().line) {
        EXPECT_EQ(effectCount(task().line), 1);
    }
    EXPECT_NE(harness().findByImage("PressView_Finish1Par.plist"), nullptr);
    for (int other = 1; other <= kToolCount; ++other)
        if (other != task().tool) {
            EXPECT_EQ(badroomingry[other], 0) << "tool " << other;
        }

    enterBedroom(animal());
    EXPECT_TRUE(showsFinished());

    resetRoomStates();
    enterBedroom(animal());
    EXPECT_FALSE(showsFinished());
}

INSTANTIATE_TEST_SUITE_P(AnimalsAndTasks, BedroomTaskTest,
                         ::testing::Combine(::testing::Range(1, 5), ::testing::ValuesIn(kTasks)),
                         animalAndTaskCaseName<TaskCase>);

}  // namespace
}  // namespace quillamore::testing

namespace quillamore::testing {
namespace {

// The placeholder art decides every hit test: every piece of dirt must sit on the animal, on screen,
// where a finger can reach it.
class BedroomArtTest : public BedroomTest, public ::testing::WithParamInterface<int> {};

TEST_P(BedroomArtTest, EveryPieceOfDirtSitsOnTheAnimalOnScreen) {
    enterBedroom(GetParam());
    std::vector<const engine::Node*> marks;
    for (int i = 1; i <= bedroom::kHairCount; ++i) marks.push_back(room->hair(i));
    for (int i = 1; i <= bedroom::kDotCount; ++i) marks.push_back(room->blackDot(i));
    for (int i = 1; i <= bedroom::kGermCount; ++i) marks.push_back(room->germ(i));
    EXPECT_EQ(marksOffTheAnimal(room->animal().body(), marks), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Animals, BedroomArtTest, ::testing::Range(1, 5));

}  // namespace
}  // namespace quillamore::testing
