// Every bathroom task for every animal, through the drags a child would make: the task's globals, its
// lines, loop and burst; a later visit laid out by what is done; a new animal shows everything undone.

#include "BathroomTestSupport.h"

#include <gtest/gtest.h>

#include <functional>

namespace quillamore::testing {
namespace {

using namespace bathroom_tables;

struct TaskCase {
    const char* name;
    int tool;
    const char* loop;  // the drag's looping sound
    const char* line;  // said at completion; null for none
    bool burst;
};

const TaskCase kTasks[] = {
    {"Comb", kComb, "comb.m4a", "good work.mp3", true},
    {"Sponge", kSponge, "scrub.m4a", nullptr, true},
    {"Shower", kShower, "shower.mp3", nullptr, true},
    {"Dryer", kDryer, "Hair Dryer.m4a", nullptr, true},
    {"Laser", kLaser, "Trimmer Pick Up.m4a", "feeling fresh now.mp3", true},
    {"Spray", kSpray, nullptr, nullptr, false},
};

// By animal: comb spot 1, hair 11 and dust spot 8 where a new animal's visit starts them.
struct StartPlaces {
    engine::Vec2 combSpot1, hair11, dust8;
};
const StartPlaces kStartPlaces[] = {
    {{330, 700}, {480, 190}, {403, 630}},
    {{370, 820}, {520, 190}, {450, 650}},
    {{380, 650}, {480, 190}, {430, 630}},
    {{400, 800}, {530, 190}, {470, 650}},
};

class BathroomTaskTest : public BathroomTest,
                         public ::testing::WithParamInterface<std::tuple<int, TaskCase>> {
protected:
    int animal() const { return std::get<0>(GetParam()); }
    const TaskCase& task() const { return std::get<1>(GetParam()); }

    // What the task needs done first: foam to rinse, drops to dry.
    void prepare() {
        if (task().tool == kShower) scrubAllDust();
        if (task().tool == kDryer) showerOver(1, kWettingBubbles);
    }
    void doTask() {
        switch (task().tool) {
            case kComb:
                return combAllSpots();
            case kSponge:
                return scrubAllDust();
            case kShower:
                return rinseAllFoam();
            case kDryer:
                return dryAllDrops();
            case kLaser:
                return trimAllHairs();
            case kSpray:
                return sprayOverTheAnimal(2);
        }
    }
    // The task's own record, as the globals keep it.
    bool recordedDone() const {
        switch (task().tool) {
            case kComb:
                return bathroomingry[kCombElement] == 1;
            case kSponge:
                return bathroomingry[kSpongeElement] == 1;
            case kShower:
                return bubbleparticheck == kRinsedDone;
            case kDryer:
                return checkpartidryer == 1;
            case kLaser:
                return bathroomingry[kLaserElement] == 1;
        }
        return false;
    }
    // Whether the room just built shows the task's mess gone, or (shower and dryer) refuses to finish
    // it again.
    bool showsDone() {
        switch (task().tool) {
            case kComb:
                for (int i = 1; i <= kCombSpotCount; ++i)
                    if (onScreen(room->combSpot(i))) return false;
                return true;
            case kLaser:
                for (int i = 1; i <= kHairCount; ++i)
                    if (onScreen(room->hair(i))) return false;
                return true;
            case kSponge:
                for (int i = 1; i <= kDustCount; ++i)
                    if (room->dustSpot(i)->getOpacity() != 0 ||
                        room->dustSpot(i)->getPosition() != engine::Vec2{})
                        return false;
                return true;
            case kShower:
            case kDryer: {
                // Drops and foam are built afresh; the task does not complete again.
                for (int i = 1; i <= kDropCount; ++i)
                    if (room->waterDrop(i)->getOpacity() != 0) return false;
                harness().events().clear();
                if (task().tool == kShower) {
                    foamOver(1, placed());
                    rinseAllFoam();
                    if (bubbleparticheck <= kRinsedDone) return false;  // nothing was rinsed again
                } else {
                    drag(buttonOf(kDryer), {{150, 300}});
                }
                return bursts() == 0;
            }
        }
        return false;
    }
};

TEST_P(BathroomTaskTest, CompletesThroughADragAndStaysDoneUntilANewAnimal) {
    enterBathroom(animal());
    prepare();
    const int elementsBefore[] = {bathroomingry[1], bathroomingry[2], bathroomingry[5]};
    harness().events().clear();

    doTask();
    if (task().loop) {
        EXPECT_EQ(effectCount(task().loop), 1);
    }
    EXPECT_TRUE(loopsPlaying().empty());
    if (task().line) {
        EXPECT_EQ(effectCount(task().line), 1);
    }
    EXPECT_EQ(bursts(), task().burst ? 1 : 0);
    if (task().tool == kSpray) {
        EXPECT_GE(effectCount("Single Spray.mp3"), 1);
        EXPECT_EQ(effectCount("oh the prefume smell so nice.mp3"), 1);
        EXPECT_EQ(harness().findByImage("PressView_Finish1Par.plist"), nullptr);
        return;  // the spray keeps no progress
    }
    EXPECT_TRUE(recordedDone());
    const int doneElement = task().tool == kComb     ? kCombElement
                            : task().tool == kSponge ? kSpongeElement
                            : task().tool == kLaser  ? kLaserElement
                                                     : 0;
    const int elements[] = {kCombElement, kSpongeElement, kLaserElement};
    for (int e = 0; e < 3; ++e)
        if (elements[e] != doneElement) {
            EXPECT_EQ(bathroomingry[elements[e]], elementsBefore[e]) << "element " << elements[e];
        }

    enterBathroom(animal());
    EXPECT_TRUE(showsDone());

    resetRoomStates();
    harness().events().clear();
    enterBathroom(animal());
    EXPECT_EQ(effectCount("i become all dirty.mp3"), 1);
    EXPECT_FALSE(recordedDone());
    std::vector<const engine::Node*> mess;
    for (int i = 1; i <= kCombSpotCount; ++i) mess.push_back(room->combSpot(i));
    for (int i = 1; i <= kHairCount; ++i) mess.push_back(room->hair(i));
    for (int i = 1; i <= kDustCount; ++i) {
        mess.push_back(room->dustSpot(i));
        EXPECT_EQ(room->dustSpot(i)->getOpacity(), 255);
    }
    EXPECT_EQ(marksOffTheAnimal(room->animal().body(), mess), std::vector<std::string>{});
    // A few start places (body pixels) as the mess table gives them.
    const StartPlaces& start = kStartPlaces[animal() - 1];
    EXPECT_EQ(room->combSpot(1)->getPosition(), start.combSpot1);
    EXPECT_EQ(room->hair(11)->getPosition(), start.hair11);
    EXPECT_EQ(room->dustSpot(8)->getPosition(), start.dust8);
}

INSTANTIATE_TEST_SUITE_P(AnimalsAndTasks, BathroomTaskTest,
                         ::testing::Combine(::testing::Range(1, 5), ::testing::ValuesIn(kTasks)),
                         animalAndTaskCaseName<TaskCase>);

}  // namespace
}  // namespace quillamore::testing

namespace quillamore::testing {
namespace {

// The placeholder art decides every hit test: every piece of mess and every bubble of the animal's foam
// must sit on the animal, on screen, where a finger can bring its tool.
class BathroomArtTest : public BathroomTest, public ::testing::WithParamInterface<int> {};

TEST_P(BathroomArtTest, EveryPieceOfMessAndFoamSitsOnTheAnimalOnScreen) {
    enterBathroom(GetParam());
    std::vector<const engine::Node*> marks;
    for (int i = 1; i <= bathroom_tables::kCombSpotCount; ++i) marks.push_back(room->combSpot(i));
    for (int i = 1; i <= bathroom_tables::kDustCount; ++i) marks.push_back(room->dustSpot(i));
    for (int i = 1; i <= bathroom_tables::kHairCount; ++i) marks.push_back(room->hair(i));
    for (int i = 1; i <= bathroom_tables::kDropCount; ++i) marks.push_back(room->waterDrop(i));
    for (int i = 1; i <= placed(); ++i) marks.push_back(room->bubble(i));
    EXPECT_EQ(marksOffTheAnimal(room->animal().body(), marks), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Animals, BathroomArtTest, ::testing::Range(1, 5));

}  // namespace
}  // namespace quillamore::testing
