/*
 * Drives the animal carousel with simulated touches and checks which animal stands in front, where
 * the others go and what a choice stores. Most tests call openScreen(), which presents the screen,
 * lets the entry animation run out and empties the event log. They then swipe or tap in
 * design-space points and read the sprites back in window points. A choice lands in the global
 * char_selected about one second after the tap, together with the next screen, so timing matters
 * in nearly every check of it.
 */
#include "MenuScreenTest.h"
#include "app/GameState.h"
#include "app/MessageBridge.h"
#include "menu/CharSelectionScreen.h"
#include "toolkit/AISNavigation.h"

#include <engine/base/Director.h>
#include <engine/scene/Scene.h>
#include <engine/scene/Sprite.h>
#include <engine/testing/Harness.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace quillamore {
namespace {

using carousel::Animal;
using testing::contains;
using testing::countMentioning;
using testing::Lines;

constexpr float kSx = 320.0f / 768, kSy = 480.0f / 1024, kMean = (kSx + kSy) / 2;

// Design-space points.
constexpr float kFrontX = 418, kFrontY = 500;
constexpr float kLeftX = 210, kRightX = 630;
// Right of the animal in front but still on the wide animal behind it (see the pictures below).
constexpr float kBackOnlyX = 520;
// Where a swipe ends: nothing there to choose.
constexpr float kEmptyLeftX = 100, kEmptyRightX = 700, kEmptyY = 850;

// The dog's pictures are wide and flat so that part of it shows beside the animal in front of it;
// the others are narrow enough that the side animals keep clear of that strip.
std::vector<testing::TestPicture> carouselPictures() {
    std::vector<testing::TestPicture> pictures{
        {CharSelectionScreen::kBackgroundImage, 768, 1024},
        {CharSelectionScreen::kBackButtonImage, 120, 120},
        {"languagemulti.png", 100, 100},
    };
    for (const char* narrow : {"levelcat11.png", "levelcat12.png", "levelcat14.png"})
        pictures.push_back({narrow, 160, 320});
    // At half scale in the back place the dog is 240 design points wide and covers x 298 to 538,
    // while a narrow animal in front covers 338 to 498. The side animal on the right, 0.7 of 160
    // wide, begins at 574. So x 520 hits the dog alone, and changing a picture size here can break
    // that strip.
    pictures.push_back({"levelcat13.png", 480, 240});
    for (int frame = 2; frame <= 4; ++frame) {
        for (const char* animal : {"cat", "cow", "hippo"})
            pictures.push_back({"level" + std::string(animal) + std::to_string(frame) + ".png", 160, 320});
        pictures.push_back({"leveldog" + std::to_string(frame) + ".png", 480, 240});
    }
    return pictures;
}

class CharSelectionTest : public testing::MenuScreenTest {
protected:
    CharSelectionTest() : MenuScreenTest(carouselPictures()) {}

    // Builds the screen and waits until it takes touches and every animal has grown in.
    void openScreen() {
        // The step brings the new scene up and two seconds outlast the entry animation. Clearing
        // the log last drops the host lines written while building, so a test sees what its own
        // input caused.
        AISNavigation::presentView(CharSelectionScreen::scene());
        harness().step();
        harness().advance(2.0f);
        harness().events().clear();
    }

    // Null when the running scene is empty or its first child is another screen. animal() uses the
    // result unchecked, so call it while the carousel is still running.
    CharSelectionScreen* screen() const {
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        return scene->getChildren().empty() ? nullptr
                                            : dynamic_cast<CharSelectionScreen*>(scene->getChildren()[0]);
    }
    engine::Sprite* animal(Animal which) const { return screen()->animalSprite(which); }
    // Goes by z order, since the back animal has the same x as the front one. On a tie the animal
    // earlier in the list stays.
    Animal frontAnimal() const {
        Animal front = Animal::Cat;
        int highest = -1;
        for (Animal a : {Animal::Cat, Animal::Cow, Animal::Dog, Animal::Hippo}) {
            if (animal(a)->getZOrder() > highest) {
                highest = animal(a)->getZOrder();
                front = a;
            }
        }
        return front;
    }

    // A swipe from the animal in front towards one side; the finger lifts where nothing is, then
    // the turn runs out.
    void swipe(bool left) {
        // Both ends lie at y 850, well away from the animals' row at 500, so lifting the finger
        // chooses nothing. The closing 0.7 seconds matter because a swipe made during a turn is
        // ignored.
        const float endX = left ? kEmptyLeftX : kEmptyRightX;
        harness().touchDown(kFrontX, kFrontY);
        harness().step();
        harness().touchMove(endX, kEmptyY);
        harness().step();
        harness().touchUp(endX, kEmptyY);
        harness().step();
        harness().advance(0.7f);
    }
};

// The 7 differs from the 0 that building writes, so a slot still holding 7 was left alone.
TEST_F(CharSelectionTest, BuildingStartsTheCareAfreshButKeepsSlotZeroAndBathroomSlotsThreeFourSix) {
    std::fill(std::begin(badroomingry), std::end(badroomingry), 7);
    std::fill(std::begin(bathroomingry), std::end(bathroomingry), 7);
    std::fill(std::begin(hosptialingry), std::end(hosptialingry), 7);
    bubbleparticheck = 7;
    checkpartidryer = 7;

    AISNavigation::presentView(CharSelectionScreen::scene());
    harness().step();

    EXPECT_EQ(std::vector<int>(std::begin(badroomingry), std::end(badroomingry)),
              (std::vector<int>{7, 0, 0, 0, 0, 0}));
    EXPECT_EQ(std::vector<int>(std::begin(bathroomingry), std::end(bathroomingry)),
              (std::vector<int>{7, 0, 0, 7, 7, 0, 7}));
    EXPECT_EQ(std::vector<int>(std::begin(hosptialingry), std::end(hosptialingry)),
              (std::vector<int>{7, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(bubbleparticheck, 0);
    EXPECT_EQ(checkpartidryer, 0);
    EXPECT_EQ(var_chk_screen, 1);
    EXPECT_EQ(harness().events().lines("host"), (Lines{"host\tshowMore", "host\tmainScreenFalse"}));
}

// The tap at 1.4 seconds falls in the locked time. The further 1.5 seconds outlast the delay
// between a choice and the next screen, so a tap that had counted would show by then.
TEST_F(CharSelectionTest, TouchesStayOffUntilTheAnimalsHaveGrownIn) {
    AISNavigation::presentView(CharSelectionScreen::scene());
    harness().step();
    EXPECT_EQ(animal(Animal::Hippo)->getScaleY(), 0);

    harness().advance(1.4f);
    harness().tap(kFrontX, kFrontY);
    harness().advance(1.5f);
    EXPECT_EQ(runningClass(), "CharSelectionScreen");
    EXPECT_EQ(char_selected, 0);

    EXPECT_FLOAT_EQ(animal(Animal::Cat)->getScaleY(), kSy * 0.7f);
    EXPECT_FLOAT_EQ(animal(Animal::Dog)->getScaleY(), kSy * 0.5f);
    EXPECT_FLOAT_EQ(animal(Animal::Hippo)->getScaleX(), kSx);
}

// After n left turns, the animal in front and where the old front animal went.
struct LeftTurnCase {
    int turns;
    Animal front;
};

TEST_F(CharSelectionTest, LeftTurnsBringTheRightHandAnimalToTheFrontAndFourComeBackToTheHippo) {
    openScreen();
    const std::vector<LeftTurnCase> cases{
        {1, Animal::Cow}, {2, Animal::Dog}, {3, Animal::Cat}, {4, Animal::Hippo}};
    // Swipes made so far on this one screen; each case adds just the missing ones, so the third
    // case swipes once more, not three times.
    int done = 0;
    for (const LeftTurnCase& c : cases) {
        for (; done < c.turns; ++done) swipe(true);
        SCOPED_TRACE("after " + std::to_string(c.turns) + " left turns");
        EXPECT_EQ(frontAnimal(), c.front);
        EXPECT_EQ(animal(c.front)->getZOrder(), 10);
        EXPECT_FLOAT_EQ(animal(c.front)->getPositionX(), kFrontX * kSx);
        EXPECT_FLOAT_EQ(animal(c.front)->getScaleX(), kMean);
        EXPECT_FLOAT_EQ(animal(c.front)->getScaleY(), kMean);
    }
}

// The hippo goes from front to left, the cat from left to back, the dog from back to right and the
// cow from right to front. Afterwards the three others have z orders 9, 8 and 7, whereas they
// share 9 before the first turn.
TEST_F(CharSelectionTest, FirstLeftTurnSendsEachAnimalToItsNeighboursPlace) {
    openScreen();
    swipe(true);
    struct Expected {
        Animal animal;
        float x;
        float scaleFactor;
        int z;
    };
    for (const Expected& e :
         {Expected{Animal::Cow, kFrontX, 1.0f, 10}, Expected{Animal::Hippo, kLeftX, 0.7f, 9},
          Expected{Animal::Cat, kFrontX, 0.5f, 8}, Expected{Animal::Dog, kRightX, 0.7f, 7}}) {
        SCOPED_TRACE(static_cast<int>(e.animal));
        EXPECT_FLOAT_EQ(animal(e.animal)->getPositionX(), e.x * kSx);
        EXPECT_FLOAT_EQ(animal(e.animal)->getPositionY(), 500 * kSy);
        EXPECT_FLOAT_EQ(animal(e.animal)->getScaleX(), kMean * e.scaleFactor);
        EXPECT_EQ(animal(e.animal)->getZOrder(), e.z);
    }
}

// The size of an animal depends on the path taken as well as its place: 0.416667 in front after
// the first right turn, 0.442708 after the second.
TEST_F(CharSelectionTest, RightTurnFromTheStartScalesByTheXScaleAndLaterOnesByTheMeanScale) {
    openScreen();
    swipe(false);
    EXPECT_EQ(frontAnimal(), Animal::Cat);
    EXPECT_FLOAT_EQ(animal(Animal::Cat)->getScaleX(), kSx);
    EXPECT_FLOAT_EQ(animal(Animal::Cat)->getScaleY(), kSx);
    EXPECT_FLOAT_EQ(animal(Animal::Hippo)->getScaleX(), kSx * 0.7f);
    EXPECT_FLOAT_EQ(animal(Animal::Hippo)->getPositionX(), kRightX * kSx);

    swipe(false);
    EXPECT_EQ(frontAnimal(), Animal::Dog);
    EXPECT_FLOAT_EQ(animal(Animal::Dog)->getScaleY(), kMean);

    // Back the other way: the states stayed in step, so a left turn returns the cat.
    swipe(true);
    EXPECT_EQ(frontAnimal(), Animal::Cat);
}

TEST_F(CharSelectionTest, SwipeDuringATurnDoesNothingAndThatTouchCannotTurnLater) {
    openScreen();
    // Spelled out instead of calling swipe(), whose closing wait would let the turn finish before
    // the second finger comes down.
    harness().touchDown(kFrontX, kFrontY);
    harness().step();
    harness().touchMove(kEmptyLeftX, kEmptyY);
    harness().step();
    harness().touchUp(kEmptyLeftX, kEmptyY);
    harness().step();

    // Still turning: this swipe starts on an animal but is ignored...
    harness().touchDown(kFrontX, kFrontY);
    harness().step();
    harness().touchMove(kEmptyLeftX, kFrontY);
    harness().step();
    // ...and once the carousel has stopped, moving the same finger again does not turn it either.
    harness().advance(1.0f);
    harness().touchMove(kEmptyLeftX - 50, kEmptyY);
    harness().step();
    harness().touchUp(kEmptyLeftX - 50, kEmptyY);
    harness().advance(0.7f);

    // One turn leaves the cow in front and the dog on the right at z 7. Had the second swipe
    // counted, the dog would be in front.
    EXPECT_EQ(frontAnimal(), Animal::Cow);
    EXPECT_FLOAT_EQ(animal(Animal::Cow)->getPositionX(), kFrontX * kSx);
    EXPECT_EQ(animal(Animal::Dog)->getZOrder(), 7);

    // A fresh touch turns again.
    swipe(true);
    EXPECT_EQ(frontAnimal(), Animal::Dog);
}

TEST_F(CharSelectionTest, TouchBegunOffTheAnimalsNeverTurnsButLiftingItOnTheFrontAnimalChoosesIt) {
    openScreen();
    harness().touchDown(kEmptyLeftX, kEmptyY);
    harness().step();
    harness().touchMove(kFrontX + 100, kFrontY);
    harness().step();
    harness().touchMove(kFrontX, kFrontY);
    harness().step();
    harness().touchUp(kFrontX, kFrontY);
    harness().step();

    // The chosen animal is raised to 11, above the 10 that a turn gives the front animal. The cow
    // still on the right shows that the moves turned nothing.
    EXPECT_EQ(animal(Animal::Hippo)->getZOrder(), 11);
    EXPECT_FLOAT_EQ(animal(Animal::Cow)->getPositionX(), kRightX * kSx);
    harness().advance(1.1f);
    EXPECT_EQ(char_selected, 4);
    EXPECT_EQ(runningClass(), "levelscreen");
}

TEST_F(CharSelectionTest, OnlyTheAnimalInFrontCanBeChosen) {
    openScreen();
    // The back animal (shown beside the front one), then the two side animals: all at z 9.
    for (float x : {kBackOnlyX, kLeftX, kRightX}) {
        SCOPED_TRACE(x);
        harness().tap(x, kFrontY);
    }
    // A choice takes effect a second after the tap, so checking at once would pass even if one had
    // been made.
    harness().advance(1.5f);
    EXPECT_EQ(runningClass(), "CharSelectionScreen");
    EXPECT_EQ(char_selected, 0);
    EXPECT_EQ(countMentioning(harness().events().lines("audio"), CharSelectionScreen::kClickSound), 0u);
    EXPECT_TRUE(harness().events().lines("host").empty());
}

// Turns that bring each animal to the front, and what choosing it stores.
struct ChoiceCase {
    const char* name;
    std::vector<bool> swipesLeft;
    int character;
};

TEST_F(CharSelectionTest, ChoosingStoresTheAnimalAndOpensTheRoomSelectionOneSecondLater) {
    const std::vector<ChoiceCase> cases{
        {"cat", {false}, 1},
        {"cow", {true}, 2},
        {"dog", {true, true}, 3},
        {"hippo", {}, 4},
    };
    for (const ChoiceCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The round before left its number here, and the check at 0.9 seconds needs a 0 to start
        // from.
        char_selected = 0;
        openScreen();
        for (bool left : c.swipesLeft) swipe(left);
        harness().events().clear();

        harness().tap(kFrontX, kFrontY);
        engine::Node* burst = harness().findByImage(CharSelectionScreen::kSelectionBurstFile);
        ASSERT_NE(burst, nullptr);
        EXPECT_FLOAT_EQ(burst->getPositionX(), kFrontX * kSx);
        harness().advance(0.9f);
        EXPECT_EQ(runningClass(), "CharSelectionScreen");
        EXPECT_EQ(char_selected, 0);

        harness().advance(0.2f);
        EXPECT_EQ(char_selected, c.character);
        EXPECT_EQ(runningClass(), "levelscreen");
        const Lines host = harness().events().lines("host");
        ASSERT_FALSE(host.empty());
        EXPECT_EQ(host.front(), "host\thideMore");
    }
}

TEST_F(CharSelectionTest, FirstChoiceIsFinalWhileItsSecondRunsOut) {
    openScreen();
    harness().tap(kFrontX, kFrontY);
    // Touches are off now: neither a swipe nor another tap counts.
    swipe(true);
    harness().tap(kFrontX, kFrontY);
    EXPECT_EQ(animal(Animal::Hippo)->getZOrder(), 11);

    // The swipe alone took at least 0.7 seconds, so this ends about 1.2 seconds after the first
    // tap but half a second after the second. Reaching the next screen by now shows that the
    // second tap did not restart the delay.
    harness().advance(0.5f);
    EXPECT_EQ(char_selected, 4);
    EXPECT_EQ(runningClass(), "levelscreen");
    EXPECT_EQ(countMentioning(harness().events().lines("audio"), CharSelectionScreen::kClickSound), 1u);
}

TEST_F(CharSelectionTest, BackButtonAndHostBackMessageBothLeadToTheMainMenu) {
    openScreen();
    harness().tap(600, 900);
    harness().step();
    EXPECT_EQ(runningClass(), "HelloWorld");

    // Opening again empties the log, so the stopall and log lines below come from the host message
    // and not from the button.
    openScreen();
    sendHostBack();
    EXPECT_EQ(runningClass(), "HelloWorld");
    EXPECT_TRUE(contains(harness().events().lines("audio"), "audio\tstopall"));
    EXPECT_TRUE(contains(harness().events().lines("log"), "log\tTested OK"));
}

TEST_F(CharSelectionTest, BackKeyOnlyCallsTheHost) {
    openScreen();
    harness().backKey();
    harness().step();
    EXPECT_EQ(runningClass(), "CharSelectionScreen");
    EXPECT_EQ(harness().events().lines("host"), Lines{"host\tgetInstance"});
}

}  // namespace
}  // namespace quillamore
