/*
 * Checks the table of game-wide variables and the two functions that reset them. Each test first
 * overwrites every element through the table, then runs a reset and compares the results, either
 * against listed load values or against a snapshot taken beforehand. The variables are
 * process-wide globals, so both tests finish with them back at their load values.
 */
#include "AppTestSupport.h"
#include "app/GameState.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace quillamore {
namespace {

// Fills every element of every variable with a distinct, non-zero value.
void scribbleOverGameState() {
    // The 34 elements get 1001 to 1034. None of these equals a load value, so an element that a
    // reset misses is noticed, and distinct values reveal one copied to the wrong slot.
    int next = 1000;
    for (const GameStateVariable& variable : gameStateVariables())
        for (std::size_t i = 0; i < variable.count; ++i) variable.values[i] = ++next;
}

TEST(GameState, TableCoversEveryVariableAndRestoresItsLoadValue) {
    struct Expected {
        std::size_t count;
        int loadValue;
    };
    const std::map<std::string, Expected> expected = {
        {"LanguageID", {1, 10}},
        {"isLanguage", {1, 0}},
        {"var_lang_set", {1, 0}},
        {"var_chk_screen", {1, 100}},
        {"mainsound", {1, 0}},
        {"soundon", {1, 0}},
        {"tempsound", {1, 0}},
        {"settingmain", {1, 0}},
        {"char_selected", {1, 0}},
        {"badroomingry", {6, 0}},
        {"bathroomingry", {7, 0}},
        {"hosptialingry", {7, 0}},
        {"bubbleparticheck", {1, 0}},
        {"checkpartidryer", {1, 0}},
        {"Check_Open", {1, 1}},
        {"isBugOpen", {1, 1}},
        {"timezoneOffset", {1, 2147483647}},
    };
    // The sizes are compared first because the loop below walks only the table and would not
    // notice an expected name that is absent from it.
    ASSERT_EQ(gameStateVariables().size(), expected.size());

    scribbleOverGameState();
    restoreGameStateAtLoad();
    for (const GameStateVariable& variable : gameStateVariables()) {
        SCOPED_TRACE(variable.name);
        const auto it = expected.find(variable.name);
        // Must stop the test on failure, since the next line dereferences the iterator.
        ASSERT_NE(it, expected.end());
        ASSERT_EQ(variable.count, it->second.count);
        for (std::size_t i = 0; i < variable.count; ++i) EXPECT_EQ(variable.values[i], it->second.loadValue);
    }

    // The table reaches the real variables, not copies of them.
    LanguageID = 3;
    hosptialingry[6] = 1;
    Check_Open = 2;
    timezoneOffset = 3600;
    restoreGameStateAtLoad();
    EXPECT_EQ(LanguageID, 10);
    EXPECT_EQ(hosptialingry[6], 0);
    EXPECT_EQ(Check_Open, 1);
    EXPECT_EQ(timezoneOffset, 2147483647);
}

TEST(GameState, RoomResetClearsOnlyTheTaskSlotsItOwns) {
    scribbleOverGameState();
    std::vector<int> before = testing::snapshotGameState();
    // Slot 0 of these two arrays survives the reset, so its scribbled value is copied beforehand.
    const int bedroom0 = badroomingry[0], hospital0 = hosptialingry[0];
    // The bathroom array keeps slots 0, 3, 4 and 6, while 1, 2 and 5 are cleared. In the expected
    // list below, bathroomKept[1] is therefore slot 3, not slot 1.
    const std::vector<int> bathroomKept = {bathroomingry[0], bathroomingry[3], bathroomingry[4],
                                           bathroomingry[6]};

    resetRoomStates();

    EXPECT_EQ(std::vector<int>(badroomingry, badroomingry + 6), (std::vector<int>{bedroom0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(std::vector<int>(hosptialingry, hosptialingry + 7),
              (std::vector<int>{hospital0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(
        std::vector<int>(bathroomingry, bathroomingry + 7),
        (std::vector<int>{bathroomKept[0], 0, 0, bathroomKept[1], bathroomKept[2], 0, bathroomKept[3]}));
    EXPECT_EQ(bubbleparticheck, 0);
    EXPECT_EQ(checkpartidryer, 0);

    // Nothing outside the room state moves: compare every other variable with its value before.
    std::size_t offset = 0;
    // Both snapshots are flat lists in table order, so offset marks where the current variable
    // starts.
    const std::vector<int> after = testing::snapshotGameState();
    for (const GameStateVariable& variable : gameStateVariables()) {
        const std::string name = variable.name;
        const bool roomState = name == "badroomingry" || name == "bathroomingry" || name == "hosptialingry" ||
                               name == "bubbleparticheck" || name == "checkpartidryer";
        if (!roomState) {
            for (std::size_t i = 0; i < variable.count; ++i)
                EXPECT_EQ(after[offset + i], before[offset + i]) << name;
        }
        // Advances for skipped room variables too: passing over badroomingry must still move 6
        // elements, or later variables would be compared at the wrong positions.
        offset += variable.count;
    }
    // Clears away the scribbled values, which would otherwise outlive this test.
    restoreGameStateAtLoad();
}

}  // namespace
}  // namespace quillamore
